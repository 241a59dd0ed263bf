// A fleet of simulated cars whose answers are known, for judging the test-drive coach: each
// car's engine (where each region's mixture turns), its unit's limits (healthy, or one limit
// short of where the mixture turns), its probe, and a drive of one kind. The drives are made
// from what drivers do (stops, lift-offs, overtaking, idling) and know nothing of the
// coach's rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "sim/engine_model.h"

namespace dravo::sim {

enum class DriveKind { City, Country, LongIdle, ShortTrip, ColdStart, WithEmulationTest };
inline constexpr int DriveKindCount = 6;
const char* driveKindName(DriveKind kind);

// What a region's limits truly are.
enum class LimitTruth { Healthy, MaxShort, MinShort };  // MAX below the balance, MIN above it

struct FleetCar {
  EngineModel::Car engine;
  Registers ram;                      // the unit's settings: the factory's, with this car's limits
  std::array<LimitTruth, 4> truth{};  // per region
  DriveKind drive = DriveKind::City;
  int seconds = 600;
  bool probeFaulty() const;  // dead, stuck or wired the wrong way: no limit can be judged
  bool probeDeadOrStuck() const;
};

// The car for SEED: the same seed, the same car.
FleetCar makeFleetCar(std::uint32_t seed, DriveKind drive);

struct FleetFrame {
  std::int64_t ms = 0;
  int tps = 0, lambda = 0, position = 0;
  int emulationCode = -1;  // while the unit's emulation test runs
};
// The car driven in simulated time, a frame every 10 ms as the window polls.
void driveFleetCar(const FleetCar& car, const std::function<void(const FleetFrame&)>& frame);

}  // namespace dravo::sim
