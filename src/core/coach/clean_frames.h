// Which frames say something about a region's limits. Left out, as engine-tuning analysers
// leave them out (docs/coach.md has each rule and its numbers):
// - the warm-up: before the probe has first switched, while it reads near the threshold as a
//   cold probe does;
// - engine braking: after the throttle closes from a load region the fuel is cut and the probe
//   reads air, so idle is not idle until the probe reads rich again, a second on at least (the
//   first frames still show the mixture before the cut), or BrakingMs passed;
// - the enrichment after a fast throttle opening, for EnrichmentMs;
// - the emulation test's frames, whose lambda is the unit's own signal;
// - a frame after a gap in the frames.
#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "core/live/live_readout.h"

namespace dravo {

namespace coach {
inline constexpr int ColdBand = 5;  // a cold probe's reading: this close to the threshold (0.1 V)
inline constexpr std::int64_t BrakingMs = 10000;
inline constexpr std::int64_t BrakingEchoMs = 1000;  // what the probe reads before this is the mixture before
inline constexpr int FastOpening = 25;               // TPS counts the throttle opens by ...
inline constexpr std::int64_t FastOpeningMs = 300;   // ... within this
inline constexpr std::int64_t EnrichmentMs = 2000;
}  // namespace coach

// One frame as the coach takes it.
struct CoachFrame {
  std::int64_t ms = 0;
  int throttle = 0;  // the TPS reading as it grows with the throttle
  int lambda = 0, position = 0;
  LoadRegion region = LoadRegion::Idle;
  int emulationCode = -1;  // the emulation test's, while it runs
};

class CleanFrames {
 public:
  // RICH: the frame's reading is rich (1), lean (-1) or on the threshold (0); CROSSED: it
  // crossed the threshold; GAP: a gap in the frames came before it.
  bool clean(const CoachFrame& frame, int threshold, int rich, bool crossed, bool gap);

 private:
  bool fastOpening(const CoachFrame& frame);

  bool switched_ = false;  // the probe has crossed the threshold once
  std::int64_t brakingSince_ = -1, enrichedUntil_ = -1;
  int lastRegion_ = -1;
  std::deque<std::pair<std::int64_t, int>> recent_;  // (ms, throttle) within FastOpeningMs, throttle rising
};

}  // namespace dravo
