// A live frame has no checksum: noise that flips a bit of a value passes every frame check.
// A frame with a value the unit cannot have sent is held back until the next frame confirms
// or denies it: a real change is shown one poll later, never hidden; a flipped bit, which the
// next frame does not repeat, is never shown.
//
// Against the last frame let through (DT ms before), a frame is held when
//   the stepper    moved further than StepperMargin x the fastest speed register (steps a
//                  second) allows in DT, and SlackSteps more
//   TPS, lambda    moved faster than a throttle (TpsPerMs) or a probe (LambdaPerMs) can
//   any value      a bit of 4 to 128 flipped (the value may have moved by one besides, from
//                  where it was or from where it would be going on the way it went twice), or
//                  a bit of 1 or 2 of a value that stood still for SteadyFrames frames (the
//                  stepper, which the unit sets and has no jitter of its own: one frame), in
//                  frames at most SmoothWithinMs apart: further apart a real value may jump
//                  and come back (a probe switching at a slow poll). A value that moves by
//                  one or two is not judged by its low bits: its own jitter looks the same
//   the code       changed (a step of the emulation test repeats; noise does not)
// The next frame denies the held one when any value it was held for is back nearer the frame
// before than the held one, or the code is not the held one again (an end code may be
// followed by no code: the test is over), and the held frame is dropped; otherwise the held
// frame is let through first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/protocol/frames.h"

namespace dravo {

class LivePlausibility {
 public:
  static constexpr double StepperMargin = 2;
  static constexpr int SlackSteps = 2;
  static constexpr double TpsPerMs = 4;     // a full sweep in 64 ms
  static constexpr double LambdaPerMs = 2;  // a 0-5 V probe's full swing in 128 ms
  static constexpr int SlackCounts = 4;
  static constexpr double SmoothWithinMs = 80;
  static constexpr int SteadyFrames = 2;
  // A frame held while polling paused is not judged by one that comes this much later.
  static constexpr std::int64_t StaleAfterMs = 1000;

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
  // Another unit, or a link begun again: nothing to compare with. The frame held, if any, is
  // given back, not shown.
  std::optional<Released> reset();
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
  std::array<int, 3> steady_{};  // frames let through in a row with TPS, lambda, position unchanged
  std::array<int, 3> moved_{};   // how each moved between the last two frames let through
  std::array<int, 3> trend_{};   // that move, when it went the same way the time before
  int fastestSpeed_ = 0;
};

}  // namespace dravo
