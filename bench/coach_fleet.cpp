// The coach against a simulated fleet whose answers are known (sim/drive_fleet): CARS cars of
// each drive kind, each driven 10 simulated minutes (3 for a short trip) and judged as the
// window judges a drive. Prints, per drive kind: proposals on healthy limits, proposals the
// wrong way, short limits with 30 s of clean data that were found, faulty probes said.
//   coach_fleet [CARS]   (default 100 of each kind: 600 cars)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "support/fleet_score.h"

namespace {
double percent(int part, int whole) { return whole > 0 ? 100.0 * part / whole : 100.0; }

void printRow(const char* drive, const dravo::testing::FleetScore& s) {
  std::printf("| %s | %d | %d (%.1f %%) | %d | %d of %d (%.0f %%) | %d of %d | %d of %d |\n", drive, s.cars,
              s.proposedOnHealthy, percent(s.proposedOnHealthy, s.cars), s.wrongWay, s.shortFound,
              s.shortJudgeable, percent(s.shortFound, s.shortJudgeable), s.deadProbesSaid, s.deadProbes,
              s.inverseProbesSaid, s.inverseProbes);
}
}  // namespace

int main(int argc, char** argv) {
  using namespace dravo;
  const int cars = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  std::printf(
      "| drive | cars | proposal on a healthy limit | the wrong way | short limits found | dead or stuck "
      "probes "
      "said | inverse-wired probes said |\n|---|---|---|---|---|---|---|\n");
  testing::FleetScore all;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < sim::DriveKindCount; ++k) {
    testing::FleetScore kind;
    for (int i = 0; i < cars; ++i) {
      const sim::FleetCar car =
          sim::makeFleetCar(static_cast<std::uint32_t>(1000 * k + i), static_cast<sim::DriveKind>(k));
      kind.add(testing::scoreFleetCar(car, testing::judgeFleetCar(car)));
    }
    all.add(kind);
    printRow(sim::driveKindName(static_cast<sim::DriveKind>(k)), kind);
  }
  printRow("all", all);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "targets: a proposal on a healthy limit in at most 1 %% of cars, none the wrong way, at least 90 %% "
      "of short limits with 30 s of clean data found, every dead or stuck probe said\n");
  std::printf("%d cars driven 10 simulated minutes each (3 for a short trip) and judged in %.1f s\n",
              all.cars, seconds);
  return 0;
}
