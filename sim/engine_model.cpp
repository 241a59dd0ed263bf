#include "sim/engine_model.h"

#include <algorithm>
#include <cmath>

namespace dravo::sim {

namespace {
bool bit(std::uint8_t value, int n) { return (value >> n) & 1; }
// Speeds are stored negated; a stored 0 reads as 255.
int speedOf(std::uint8_t stored) { return stored == 0 ? 255 : 256 - stored; }
}  // namespace

EngineModel::Readings EngineModel::advance(double ms, double throttle, const Registers& ram, bool coasting) {
  const bool rising = bit(ram[3], 0);
  throttles_.emplace_back(timeMs_, throttle);
  while (throttles_.front().first < timeMs_ - 300) throttles_.pop_front();
  if (throttle - throttles_.front().second > 0.1) enrichedUntilMs_ = timeMs_ + EnrichmentMs;
  tpsReading_ = static_cast<int>(std::lround(throttle * 240)) + 8;
  const int t = tpsReading_;
  const int region = t <= ram[17] ? 0 : t <= ram[18] ? 1 : t <= ram[19] ? 2 : 3;
  for (double left = ms; left > 0; left -= 5) step(std::min(left, 5.0), region, ram, !coasting);
  return {rising ? tpsReading_ : 255 - tpsReading_, reading(ram), static_cast<int>(std::lround(position_))};
}

// The unit judges the probe against its threshold and moves the stepper; the engine answers.
void EngineModel::step(double ms, int region, const Registers& ram, bool fuel) {
  timeMs_ += ms;
  const bool inverse = bit(ram[7], 5);
  const bool readsRich = (reading(ram) > ram[6]) != inverse;
  const int up = speedOf(ram[9 + 2 * region]), down = speedOf(ram[8 + 2 * region]);
  position_ += (readsRich ? -down : up) * StepsPerSpeed * ms / 1000;
  const int hi = ram[21 + 2 * region], lo = ram[22 + 2 * region];
  position_ =
      std::clamp(position_, static_cast<double>(std::min(lo, hi)), static_cast<double>(std::max(lo, hi)));

  const bool rich = timeMs_ < enrichedUntilMs_ || position_ > car_.balance[static_cast<std::size_t>(region)];
  mixture_.emplace_back(timeMs_, fuel && rich);  // without fuel the probe reads air
  while (mixture_.size() > 1 && mixture_[1].first <= timeMs_ - DelayMs) mixture_.pop_front();
  const double seen = mixture_.front().first <= timeMs_ - DelayMs && mixture_.front().second ? 1 : 0;
  const double lag = car_.probe == Probe::AgedSlow ? 6 * ProbeLagMs : ProbeLagMs;
  probe_ += (seen - probe_) * (1 - std::exp(-ms / lag));
}

double EngineModel::probeLevel() const {
  constexpr double Middle = 0.47;  // 0.45 V on a 0-1.2 V probe
  if (timeMs_ < car_.coldMs) return Middle;
  switch (car_.probe) {
    case Probe::Heated: break;
    case Probe::AgedSlow: return 0.2 + 0.6 * probe_;  // it no longer reaches either end
    case Probe::DeadLean: return 0;
    case Probe::StuckMiddle: return Middle;
    case Probe::WiredInverse: return 1 - probe_;
  }
  return probe_;
}

// 0.1 V lean to 0.85 V rich on a 0-1.2 V probe, 0.5 V to 4.2 V on a 0-5 V one; in 0.02 V.
int EngineModel::reading(const Registers& ram) const {
  const double level = bit(ram[7], 5) ? 1 - probeLevel() : probeLevel();
  const double volts = bit(ram[7], 4) ? 0.5 + level * 3.7 : 0.1 + level * 0.75;
  return std::clamp(static_cast<int>(std::lround(volts / 0.02)), 0, 255);
}

}  // namespace dravo::sim
