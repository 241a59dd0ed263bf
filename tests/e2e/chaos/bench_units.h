// The cars that come to the bench. Unit 0 and unit 1 are twins: the same registers, version,
// model, production year and running times (every unit's engine runs all the time, so they
// stay the same), another mileage, service record and error counters. Unit 2 has other
// settings and another year; unit 3 differs from unit 0 in one register alone.
#pragma once

#include <vector>

#include "core/protocol/frames.h"
#include "core/registers/register_block.h"
#include "sim/sim_unit.h"

namespace dravo::chaos {

inline constexpr int BenchUnitCount = 4;
inline constexpr const char* BenchUnitNames =
    "unit 0 and unit 1 twins, unit 2 other settings, unit 3 unit 0's but one register";

inline std::vector<sim::SimulatedUnit> benchUnits() {
  sim::Registers a = sim::factoryDefaults();
  a[reg::CasIgnLambdy] = 14;
  a[reg::VolDorMax] = 130;
  sim::Registers b = a;
  b[reg::HraNapLambda] = 31;
  b[reg::MalyDorMax] = 170;
  b[reg::TPSVelky] = 180;
  sim::Registers c = a;
  c[reg::VelkyDorMin] = 111;
  std::vector<sim::SimulatedUnit> units(BenchUnitCount);
  units[0].becomeAnotherUnit(a);
  units[1].becomeAnotherUnit(a);
  // The twin's own past: another service (day, month, year, kind, 250000 km) and no errors.
  for (auto [address, value] :
       {std::pair{0x5C, 3}, {0x5D, 7}, {0x5E, 24}, {0x5F, 4}, {0x59, 0x90}, {0x5A, 0xD0}, {0x5B, 0x03}})
    units[1].receive(
        {STX, WriteServiceKind, static_cast<std::uint8_t>(address), static_cast<std::uint8_t>(value), ETX});
  units[1].receive({STX, ClearErrors, ETX});
  units[2].becomeAnotherUnit(b);
  units[2].becomeAnotherUnit(b);
  units[3].becomeAnotherUnit(c);
  return units;
}

}  // namespace dravo::chaos
