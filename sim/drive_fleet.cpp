/*
 * Builds a random car from a seed and plays its drive as frames 10 ms apart. makeFleetCar draws
 * the balances first, because the limits are placed around them, and notes in truth which limit
 * misses. driveFleetCar lays out stretches of throttle, steps an engine model through them with
 * the car's registers and hands each frame to the callback. Both seed their own generator, so
 * adding or reordering a draw changes what a given seed yields.
 */
#include "sim/drive_fleet.h"

#include <algorithm>
#include <random>
#include <vector>

#include "sim/sim_unit.h"

namespace dravo::sim {

const char* driveKindName(DriveKind kind) {
  // Indexed by the enum's value, so the order must follow DriveKind.
  static const char* const names[DriveKindCount] = {"city",       "country",    "long idle",
                                                    "short trip", "cold start", "emulation test"};
  return names[static_cast<int>(kind)];
}

bool FleetCar::probeFaulty() const {
  using P = EngineModel::Probe;
  return engine.probe == P::DeadLean || engine.probe == P::StuckMiddle || engine.probe == P::WiredInverse;
}

bool FleetCar::probeDeadOrStuck() const {
  return engine.probe == EngineModel::Probe::DeadLean || engine.probe == EngineModel::Probe::StuckMiddle;
}

namespace {
int uniform(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution(low, high)(random);
}

EngineModel::Probe probeFor(std::mt19937& random) {
  const int p = uniform(random, 0, 99);  // most cars' probes are sound
  using P = EngineModel::Probe;
  // Of 100 equally likely values, 70 give Heated, 12 AgedSlow and 6 each of the other three.
  return p < 70   ? P::Heated
         : p < 82 ? P::AgedSlow
         : p < 88 ? P::DeadLean
         : p < 94 ? P::StuckMiddle
                  : P::WiredInverse;
}

// Healthy limits leave the balance 15 to 40 steps inside; a short one misses it by 5 to 60.
void setLimits(FleetCar& car, std::mt19937& random) {
  const bool oneShort = uniform(random, 0, 1) == 1;
  const int shortRegion = uniform(random, 0, 3);
  for (int r = 0; r < 4; ++r) {
    const int balance = car.engine.balance[static_cast<std::size_t>(r)];
    int max = balance + uniform(random, 15, 40), min = balance - uniform(random, 15, 40);
    if (oneShort && r == shortRegion) {
      car.truth[static_cast<std::size_t>(r)] =
          uniform(random, 0, 1) ? LimitTruth::MaxShort : LimitTruth::MinShort;
      // The second limit is set from the first, which keeps MAX above MIN. With a balance of 120,
      // a miss of 20 and a width of 30, MaxShort gives 100 and 70, MinShort 170 and 140.
      if (car.truth[static_cast<std::size_t>(r)] == LimitTruth::MaxShort)
        max = balance - uniform(random, 5, 60), min = max - uniform(random, 20, 50);
      else
        min = balance + uniform(random, 5, 60), max = min + uniform(random, 20, 50);
    }
    // Region r has MAX in register 21 + 2r and MIN in the next, so region 3 uses 27 and 28; the
    // clamps keep both within a byte.
    car.ram[static_cast<std::size_t>(21 + 2 * r)] = static_cast<std::uint8_t>(std::clamp(max, 1, 255));
    car.ram[static_cast<std::size_t>(22 + 2 * r)] = static_cast<std::uint8_t>(std::clamp(min, 0, 254));
  }
}
}  // namespace

FleetCar makeFleetCar(std::uint32_t seed, DriveKind drive) {
  std::mt19937 random(seed);
  FleetCar car;
  car.drive = drive;
  car.seconds = drive == DriveKind::ShortTrip ? 180 : 600;
  car.ram = factoryDefaults();
  for (std::size_t r = 0; r < 4; ++r)
    car.engine.balance[r] = EngineModel::Balance[r] + uniform(random, -15, 15);
  car.engine.probe = probeFor(random);
  // This extra draw shifts the later ones: for one seed, a cold start shares balances and probe
  // with the other kinds, but not the draws for its limits.
  if (drive == DriveKind::ColdStart) car.engine.coldMs = uniform(random, 20, 60) * 1000.0;
  setLimits(car, random);
  car.ram[2] = static_cast<std::uint8_t>(uniform(random, 60, 140));  // where the stepper starts
  return car;
}

namespace {
// A stretch of the drive: the throttle from FROM to TO over SECONDS.
struct Stretch {
  double seconds, from, to;
  bool coasting = false, emulation = false;
};

void addCityBlock(std::vector<Stretch>& d, std::mt19937& r, bool stops) {
  const double cruise = uniform(r, 15, 35) / 100.0, pull = uniform(r, 35, 70) / 100.0;
  if (stops) d.push_back({uniform(r, 8, 40) * 1.0, 0, 0});        // standing at lights
  d.push_back({uniform(r, 2, 5) * 1.0, 0.05, pull});              // pulling away
  d.push_back({uniform(r, 8, 30) * 1.0, cruise, cruise + 0.05});  // cruising
  d.push_back({uniform(r, 2, 8) * 1.0, 0, 0, true});              // lift-off: engine braking
}

std::vector<Stretch> drivePlan(const FleetCar& car, std::mt19937& r) {
  std::vector<Stretch> d;
  double total = 0;
  while (total < car.seconds) {
    const std::size_t before = d.size();
    switch (car.drive) {
      case DriveKind::City:
      case DriveKind::ShortTrip:
      case DriveKind::ColdStart: addCityBlock(d, r, uniform(r, 0, 2) > 0); break;
      case DriveKind::WithEmulationTest:
        if (total > 200 && total < 260) d.push_back({30, 0, 0, false, true});  // the test, standing
        addCityBlock(d, r, true);
        break;
      case DriveKind::Country:
        d.push_back({uniform(r, 20, 60) * 1.0, uniform(r, 20, 35) / 100.0, uniform(r, 25, 45) / 100.0});
        if (uniform(r, 0, 3) == 0) d.push_back({uniform(r, 3, 6) * 1.0, 0.85, 0.95});  // overtaking
        d.push_back({uniform(r, 3, 6) * 1.0, 0, 0, true});
        break;
      case DriveKind::LongIdle:
        d.push_back({uniform(r, 30, 90) * 1.0, 0, 0});
        d.push_back({1, 0.2, 0.2});  // a blip
        break;
    }
    // Counts only this turn's stretches. The plan may overrun the car's seconds; driveFleetCar
    // cuts it there.
    for (std::size_t i = before; i < d.size(); ++i) total += d[i].seconds;
  }
  return d;
}
}  // namespace

void driveFleetCar(const FleetCar& car, const std::function<void(const FleetFrame&)>& frame) {
  // Seeded from the car itself, so the same car gets the same plan each time.
  std::mt19937 random(static_cast<std::uint32_t>(car.ram[2]) * 7919u + car.engine.balance[0]);
  EngineModel engine(car.ram[2], car.engine);
  std::int64_t ms = 0;
  for (const Stretch& s : drivePlan(car, random)) {
    const auto steps = static_cast<std::int64_t>(s.seconds * 100);
    for (std::int64_t i = 0; i < steps && ms < car.seconds * 1000LL; ++i, ms += 10) {
      // The throttle stops one step short of its end value: from 0.05 to 0.45 over 2 s is 200
      // steps of 0.002, the last at 0.448.
      const double throttle = s.from + (s.to - s.from) * static_cast<double>(i) / static_cast<double>(steps);
      const EngineModel::Readings r = engine.advance(10, throttle, car.ram, s.coasting);
      FleetFrame f{ms, r.tps, r.lambda, r.position, -1};
      // The test replaces the model's lambda and position, the latter with region 0's MAX. Its 30
      // s make 3,000 frames: 2,999 with code 0, then one with 5.
      if (s.emulation) f.lambda = 5, f.position = car.ram[21], f.emulationCode = i + 1 < steps ? 0 : 5;
      frame(f);
    }
  }
}

}  // namespace dravo::sim
