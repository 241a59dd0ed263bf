// A noisy line: how long a live poll waits for its answer, and which live frames the unit can
// have sent.
#include <gtest/gtest.h>

#include "core/link/live_plausibility.h"
#include "core/link/reply_timing.h"

namespace dravo {
namespace {

TEST(ReplyTiming, ALivePollWaitsAFewTimesTheUnitsUsualAnswer) {
  struct Case {
    const char* what;
    std::vector<int> answers;  // ms after the poll; -1: nothing came
    int timeoutMs;
  };
  const Case cases[] = {
      {"nothing measured yet", {}, 200},
      {"nothing measured, nothing came", {-1, -1}, 200},
      {"a quick unit", {10}, 20},
      {"quicker still: the floor", {3}, 20},
      {"a slow unit", {60}, 120},
      {"slower than the ceiling", {110}, 200},
      {"late once, when loaded: at once", {10, 10, 55}, 110},
      {"quick again: down by a third each", {40, 10, 10}, 47},
      {"one answer lost: noise, nothing changes", {10, -1}, 20},
      {"lost, answered, lost: noise still", {10, -1, 10, -1}, 20},
      {"two lost in a row: up by half", {10, -1, -1}, 30},
      {"answers lost in a row: up to the ceiling", {10, -1, -1, -1, -1, -1, -1, -1, -1}, 200},
  };
  for (const Case& c : cases) {
    ReplyTiming timing;
    for (const int a : c.answers) a < 0 ? timing.nothingCame() : timing.answered(a);
    EXPECT_EQ(timing.liveTimeoutMs(), c.timeoutMs) << c.what;
  }
}

LiveFrame frame(int tps, int lambda, int position, int code = 0) {
  return {STX,
          static_cast<std::uint8_t>(tps),
          static_cast<std::uint8_t>(lambda),
          static_cast<std::uint8_t>(position),
          static_cast<std::uint8_t>(code),
          ETX};
}

// Frames 10 ms apart unless said, the fastest speed register 60 steps a second. Each frame's fate, in the
// order they are let through or dropped: its index, and whether it is shown.
TEST(LivePlausibility, AFrameTheUnitCannotHaveSentWaitsForTheNext) {
  struct Case {
    const char* what;
    std::vector<LiveFrame> frames;
    std::vector<std::pair<int, bool>> fates;
    int fastestSpeed = 60;
    int apartMs = 10;
  };
  const Case cases[] = {
      {"steady values pass at once",
       {frame(20, 5, 100), frame(20, 5, 100), frame(19, 6, 99)},
       {{0, true}, {1, true}, {2, true}}},
      {"a high bit of the TPS flipped",
       {frame(20, 5, 100), frame(84, 5, 100), frame(20, 5, 100)},
       {{0, true}, {1, false}, {2, true}}},
      {"a low bit of a steady lambda flipped",
       {frame(20, 5, 100), frame(20, 4, 100), frame(20, 5, 100)},
       {{0, true}, {1, false}, {2, true}}},
      {"a real throttle step: one poll later",
       {frame(20, 5, 100), frame(84, 5, 100), frame(86, 5, 100)},
       {{0, true}, {1, true}, {2, true}}},
      {"the stepper faster than its speed: held, then confirmed",
       {frame(20, 5, 100), frame(20, 5, 110), frame(20, 5, 111)},
       {{0, true}, {1, true}, {2, true}}},
      {"a high bit of the position flipped",
       {frame(20, 5, 100), frame(20, 5, 36), frame(20, 5, 100)},
       {{0, true}, {1, false}, {2, true}}},
      {"the speed not known: no stepper limit",
       {frame(20, 5, 100), frame(20, 5, 110)},
       {{0, true}, {1, true}},
       0},
      {"an emulation step that shows once and moves on",
       {frame(20, 5, 100, 4), frame(20, 5, 100, 7), frame(20, 5, 100, 0)},
       {{0, true}, {1, true}}},  // the last waits for its own next
      {"a code flipped by noise",
       {frame(20, 5, 100, 0), frame(20, 5, 100, 16), frame(20, 5, 100, 0)},
       {{0, true}, {1, false}, {2, true}}},
      {"a high bit flipped as the value moved by one",
       {frame(20, 5, 100), frame(30, 5, 100), frame(95, 5, 100), frame(32, 5, 100)},
       {{0, true}, {1, true}, {2, false}, {3, true}}},
      {"a lambda faster than a probe",
       {frame(20, 5, 100), frame(20, 45, 100), frame(20, 6, 100)},
       {{0, true}, {1, false}, {2, true}}},
      {"a slow poll: a real value may jump and come back",
       {frame(20, 5, 100), frame(84, 37, 100), frame(20, 5, 100)},
       {{0, true}, {1, true}, {2, true}},
       60,
       250},
      {"two spikes in a row",
       {frame(20, 5, 100), frame(52, 5, 100), frame(20, 5, 228), frame(20, 5, 100)},
       {{0, true}, {1, false}, {2, false}, {3, true}}},
  };
  for (const Case& c : cases) {
    LivePlausibility filter;
    filter.setFastestSpeed(c.fastestSpeed);
    std::vector<std::pair<int, bool>> fates;
    for (std::size_t i = 0; i < c.frames.size(); ++i)
      for (const auto& r : filter.take(c.frames[i], static_cast<std::int64_t>(i) * c.apartMs)) {
        EXPECT_EQ(r.frame, c.frames[static_cast<std::size_t>(r.atMs / c.apartMs)]) << c.what;
        fates.emplace_back(static_cast<int>(r.atMs / c.apartMs), r.shown);
      }
    EXPECT_EQ(fates, c.fates) << c.what;
  }
}

}  // namespace
}  // namespace dravo
