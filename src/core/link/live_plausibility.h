// A live frame has no checksum: noise that flips a bit of a value passes every frame check.
// A frame with a value the unit cannot have sent is held back until the next frame confirms
// or denies it: a real change is shown one poll later, never hidden; a flipped bit, which the
// next frame does not repeat, is never shown.
//
// Against the last frame let through (DT ms before), a frame is held when
//   the stepper    moved further than StepperMargin x the fastest speed register (steps a
//                  second) allows in DT, and SlackSteps more
//   TPS, lambda    moved faster than a throttle (TpsPerMs) or a probe (LambdaPerMs) can
//   any value      one bit flipped, in frames at most SmoothWithinMs apart (further apart a
//                  real value may jump and come back: a probe switching at a slow poll): a bit
//                  of 4 to 128 always (the value may have moved by one besides), a bit of 1 or
//                  2 when it had not moved the frame before
//   the code       changed (a step of the emulation test repeats or moves on; noise does not)
// The next frame denies the held one when any value it was held for is back nearer the frame
// before than the held one (the code: back to it exactly), and the held frame is dropped;
// otherwise the held frame is let through first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/link/frames.h"

namespace dravo {

class LivePlausibility {
 public:
  static constexpr double StepperMargin = 2;
  static constexpr int SlackSteps = 2;
  static constexpr double TpsPerMs = 4;     // a full sweep in 64 ms
  static constexpr double LambdaPerMs = 2;  // a 0-5 V probe's full swing in 128 ms
  static constexpr int SlackCounts = 4;
  static constexpr double SmoothWithinMs = 50;

  struct Released {
    LiveFrame frame;
    std::int64_t atMs;  // when it arrived
    bool shown;
  };

  // The fastest of the unit's speed registers, as shown (steps a second); 0: not known, the
  // stepper then has no speed limit here.
  void setFastestSpeed(int stepsPerSecond) { fastestSpeed_ = stepsPerSecond; }
  // Every frame that passed its frame check, in order; what is let through (or dropped) now,
  // in order of arrival.
  std::vector<Released> take(const LiveFrame& frame, std::int64_t atMs);
  void reset();  // another unit, or a link begun again: nothing to compare with
  bool holding() const { return held_.has_value(); }

 private:
  struct Seen {
    LiveFrame frame;
    std::int64_t atMs;
  };
  std::array<bool, 4> suspicious(const Seen& before, const Seen& now) const;
  bool denied(const Seen& before, const Seen& held, const Seen& next, const std::array<bool, 4>& why) const;
  void letThrough(const Seen& s, std::vector<Released>& out);

  std::optional<Seen> last_, held_;
  std::array<bool, 4> heldFor_{};
  std::array<bool, 4> moved_{};  // each value changed between the last two frames let through
  int fastestSpeed_ = 0;
};

}  // namespace dravo
