// The engine behind the simulated unit, so that a drive shows what its settings do. The
// mixture follows the stepper: lean below a position that differs per load region, rich
// above it. A heated narrow-band probe answers after the engine's delay, near 0.85 V rich and
// 0.1 V lean (scaled for a 0-5 V probe, inverted for an inverse one). The unit moves the
// stepper towards the threshold at its speed registers' rates, inside the region's limits.
// With good settings the probe switches about twice a second at idle; a limit set too tight
// holds the stepper against it and the mixture on one side.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

namespace dravo::sim {

using Registers = std::array<std::uint8_t, 33>;  // the unit's registers, index 1..32

class EngineModel {
 public:
  // Where each region's mixture turns from lean to rich, in stepper steps.
  static constexpr std::array<int, 4> Balance = {100, 125, 165, 200};
  static constexpr double DelayMs = 150;        // from the stepper to the probe
  static constexpr double ProbeLagMs = 60;      // the probe's own time constant
  static constexpr double StepsPerSpeed = 1.5;  // steps a second per unit of a speed register

  struct Readings {
    int tps = 0, lambda = 0, position = 0;
  };
  // What differs from car to car: where the mixture turns, the probe, and how long it is cold.
  enum class Probe { Heated, AgedSlow, DeadLean, StuckMiddle, WiredInverse };
  struct Car {
    std::array<int, 4> balance = Balance;
    Probe probe = Probe::Heated;
    double coldMs = 0;  // the probe reads the middle of its range this long
  };
  static constexpr double EnrichmentMs = 1000;  // rich after a fast throttle opening

  explicit EngineModel(int position) : position_(position) {}
  EngineModel(int position, Car car) : car_(car), position_(position) {}

  // The engine THROTTLE (0..1) for MS milliseconds, with the unit's registers. COASTING: the
  // car drives the engine with the throttle closed, and the fuel is cut.
  Readings advance(double ms, double throttle, const Registers& ram, bool coasting = false);

 private:
  void step(double ms, int region, const Registers& ram, bool fuel);
  int reading(const Registers& ram) const;
  double probeLevel() const;  // 0 lean .. 1 rich, as the unit gets it

  Car car_;
  double timeMs_ = 0, enrichedUntilMs_ = -1;
  std::deque<std::pair<double, double>> throttles_;  // (time, throttle) of the last 300 ms
  double position_;
  double probe_ = 0;                             // 0 lean .. 1 rich, as the probe answers
  std::deque<std::pair<double, bool>> mixture_;  // (time, rich): what the probe sees later
  int tpsReading_ = 0;
};

}  // namespace dravo::sim
