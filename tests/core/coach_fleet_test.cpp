// The coach against a small simulated fleet with known answers (the bench coach_fleet drives a
// large one): cars whose limits are healthy or short, with sound and faulty probes, on every
// kind of drive. The fleet knows nothing of the coach's rules.
#include <gtest/gtest.h>

#include "support/fleet_score.h"

namespace dravo::testing {
namespace {

TEST(CoachFleet, ProposesOnlyWhereALimitIsShortAndNeverOnAFaultyProbe) {
  for (int k = 0; k < sim::DriveKindCount; ++k) {
    FleetScore kind;
    for (int i = 0; i < 8; ++i) {  // seeds the bench does not use
      const sim::FleetCar car =
          sim::makeFleetCar(static_cast<std::uint32_t>(90000 + 100 * k + i), static_cast<sim::DriveKind>(k));
      kind.add(scoreFleetCar(car, judgeFleetCar(car)));
    }
    const char* drive = sim::driveKindName(static_cast<sim::DriveKind>(k));
    EXPECT_EQ(kind.proposedOnHealthy, 0) << drive;
    EXPECT_EQ(kind.wrongWay, 0) << drive;
    EXPECT_EQ(kind.deadProbesSaid, kind.deadProbes) << drive;
    EXPECT_GE(kind.shortFound * 10, kind.shortJudgeable * 9)
        << drive << ": " << kind.shortFound << " of " << kind.shortJudgeable;
  }
}

}  // namespace
}  // namespace dravo::testing
