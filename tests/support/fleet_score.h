// The coach judged against the simulated fleet's known answers: each car driven in simulated
// time through the coach as the window follows a drive, its report scored against the truth.
#pragma once

#include <algorithm>
#include <array>

#include "core/coach/drive_coach.h"
#include "sim/drive_fleet.h"

namespace dravo::testing {

struct FleetScore {
  int cars = 0;
  int proposedOnHealthy = 0;  // cars with a proposal on a limit that is healthy
  int wrongWay = 0;           // proposals on a short limit in the wrong direction or register
  int shortJudgeable = 0;     // short limits with 30 s of clean data in their region
  int shortFound = 0;         // of those, proposed the right way
  int deadProbes = 0;         // dead at the lean floor or stuck in the middle
  int deadProbesSaid = 0;     // of those, said with nothing proposed
  int inverseProbes = 0, inverseProbesSaid = 0;  // wired the wrong way
  void add(const FleetScore& o) {
    cars += o.cars, proposedOnHealthy += o.proposedOnHealthy, wrongWay += o.wrongWay;
    shortJudgeable += o.shortJudgeable, shortFound += o.shortFound;
    deadProbes += o.deadProbes, deadProbesSaid += o.deadProbesSaid;
    inverseProbes += o.inverseProbes, inverseProbesSaid += o.inverseProbesSaid;
  }
};

inline CoachReport judgeFleetCar(const sim::FleetCar& car) {
  std::array<std::uint8_t, BlockLength> image{};
  image[0] = 0x01, image[BlockLength - 1] = 0x03;
  for (std::size_t n = 1; n <= 32; ++n) image[n] = car.ram[n];  // registers 1..32
  const CoachBasis basis = coachBasisOf(image);
  DriveCoach coach;
  sim::driveFleetCar(car, [&](const sim::FleetFrame& f) {
    DatalogRow row;
    row.ms = f.ms, row.tps = f.tps, row.lambda = f.lambda, row.position = f.position;
    row.emulationCode = f.emulationCode;
    row.region = selectLoadRegion(f.tps, basis.tpsRising, basis.tps[0], basis.tps[1], basis.tps[2]);
    coach.add(basis, row);
  });
  return coach.report(RegisterNames{});
}

inline FleetScore scoreFleetCar(const sim::FleetCar& car, const CoachReport& report) {
  FleetScore s;
  s.cars = 1;
  if (car.probeFaulty()) {
    const bool said = report.probeSilent && report.suggestions.empty();
    (car.probeDeadOrStuck() ? s.deadProbes : s.inverseProbes) = 1;
    (car.probeDeadOrStuck() ? s.deadProbesSaid : s.inverseProbesSaid) = said;
    return s;
  }
  bool onHealthy = false;
  for (int r = 0; r < LoadRegionCount; ++r) {
    const auto region = static_cast<LoadRegion>(r);
    const sim::LimitTruth truth = car.truth[static_cast<std::size_t>(r)];
    const bool judgeable = report.regions[static_cast<std::size_t>(r)].cleanSeconds >= 30;
    bool right = false;
    for (const CoachSuggestion& p : report.suggestions) {
      const bool isMax = p.registerNumber == regionDorMax(region);
      if (!isMax && p.registerNumber != regionDorMin(region)) continue;
      if (truth == sim::LimitTruth::Healthy) {
        onHealthy = true;
        continue;
      }
      const bool rightWay =
          truth == sim::LimitTruth::MaxShort ? isMax && p.to > p.from : !isMax && p.to < p.from;
      right = right || rightWay;
      s.wrongWay += !rightWay;
    }
    if (truth != sim::LimitTruth::Healthy && judgeable) ++s.shortJudgeable, s.shortFound += right;
  }
  s.proposedOnHealthy = onHealthy;
  return s;
}

}  // namespace dravo::testing
