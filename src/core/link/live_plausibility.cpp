#include "core/link/live_plausibility.h"

#include <algorithm>
#include <cstdlib>

#include "core/emulation/emulation_codes.h"

namespace dravo {

namespace {
constexpr int Tps = 0, Lambda = 1, Position = 2, Code = 3;  // bytes 1 to 4 of the frame

int valueOf(const LiveFrame& f, int i) { return f[static_cast<std::size_t>(i + 1)]; }
bool oneBit(int x) { return x > 0 && (x & (x - 1)) == 0; }
// A test's phase lasts several polls: its code comes again. An end code may show once, the
// unit back to no code after it.
bool codeConfirmed(int held, int next) {
  return next == held || (judgeEmulationCode(static_cast<std::uint8_t>(held)).ends && (next & 0x7F) == 0);
}
// One bit of 4 or more flipped, the value having moved by one or not at all besides, or gone
// on as it went the frame before (TREND).
bool highBitFlipped(int was, int trend, int is) {
  for (const int expected : {was, std::clamp(was + trend, 0, 255)})
    for (int near = expected - 1; near <= expected + 1; ++near)
      if (const int flipped = near ^ is; oneBit(flipped) && flipped >= 4) return true;
  return false;
}
}  // namespace

std::array<bool, 4> LivePlausibility::suspicious(const Seen& before, const Seen& now) const {
  const double dt = static_cast<double>(std::max<std::int64_t>(now.atMs - before.atMs, 0));
  const double stepper = fastestSpeed_ > 0 ? StepperMargin * fastestSpeed_ * dt / 1000 + SlackSteps : 256.0;
  const double limits[3] = {TpsPerMs * dt + SlackCounts, LambdaPerMs * dt + SlackCounts, stepper};
  std::array<bool, 4> why{};
  for (const int i : {Tps, Lambda, Position}) {
    const int was = valueOf(before.frame, i), is = valueOf(now.frame, i);
    // The stepper stands where the unit puts it: it has no jitter of its own.
    const int steadyFor = i == Position ? 1 : SteadyFrames;
    const bool lowBitOfASteadyValue = oneBit(was ^ is) && steady_[static_cast<std::size_t>(i)] >= steadyFor;
    const int trend = trend_[static_cast<std::size_t>(i)];
    const bool bitRule = dt <= SmoothWithinMs && (highBitFlipped(was, trend, is) || lowBitOfASteadyValue);
    why[static_cast<std::size_t>(i)] = bitRule || std::abs(is - was) > limits[i];
  }
  why[Code] = valueOf(now.frame, Code) != valueOf(before.frame, Code);
  return why;
}

bool LivePlausibility::denied(const Seen& before, const Seen& held, const Seen& next,
                              const std::array<bool, 4>& why) const {
  for (int i = 0; i < 4; ++i) {
    if (!why[static_cast<std::size_t>(i)]) continue;
    const int was = valueOf(before.frame, i), h = valueOf(held.frame, i), n = valueOf(next.frame, i);
    const bool confirmed = i == Code ? codeConfirmed(h, n) : std::abs(n - h) <= std::abs(n - was);
    if (!confirmed) return true;
  }
  return false;
}

void LivePlausibility::letThrough(const Seen& s, std::vector<Released>& out) {
  for (int i = 0; i < 3; ++i) {
    int& steady = steady_[static_cast<std::size_t>(i)];
    steady = last_ && valueOf(last_->frame, i) == valueOf(s.frame, i) ? steady + 1 : 0;
    // A trend is a move the same way twice running: a value's jitter has none.
    int& moved = moved_[static_cast<std::size_t>(i)];
    const int now = last_ ? valueOf(s.frame, i) - valueOf(last_->frame, i) : 0;
    trend_[static_cast<std::size_t>(i)] = (now > 0 && moved > 0) || (now < 0 && moved < 0) ? now : 0;
    moved = now;
  }
  last_ = s;
  out.push_back({s.frame, s.atMs, true});
}

std::vector<LivePlausibility::Released> LivePlausibility::take(const LiveFrame& frame, std::int64_t atMs) {
  std::vector<Released> out;
  const Seen now{frame, atMs};
  if (held_) {
    if (atMs - held_->atMs > StaleAfterMs || denied(*last_, *held_, now, heldFor_))
      out.push_back({held_->frame, held_->atMs, false});
    else
      letThrough(*held_, out);
    held_.reset();
  }
  if (last_) {
    const std::array<bool, 4> why = suspicious(*last_, now);
    if (std::any_of(why.begin(), why.end(), [](bool b) { return b; })) {
      held_ = now;
      heldFor_ = why;
      return out;
    }
  }
  letThrough(now, out);
  return out;
}

std::optional<LivePlausibility::Released> LivePlausibility::reset() {
  std::optional<Released> dropped;
  if (held_) dropped = Released{held_->frame, held_->atMs, false};
  last_.reset();
  held_.reset();
  steady_ = {};
  trend_ = {};
  moved_ = {};
  return dropped;
}

}  // namespace dravo
