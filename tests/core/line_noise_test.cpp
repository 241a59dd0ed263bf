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
  // The time-out is twice the usual answer, held between 20 and 200 ms. A slower answer counts at
  // once: 55 gives 110. A quicker one closes a third of the gap: after 40 the time-out is 80, and
  // two answers of 10, each aiming at 20, bring it to 60 and then about 47. A single loss changes
  // nothing, and an answer in between starts the count of losses again; from the second loss in a
  // row it grows by half, 20 to 30 to 45, until the ceiling stops it.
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
      // Slowed down: the answer to the poll that got nothing comes during the next one.
      {"an answer sooner than the line allows, after nothing came: late", {10, -1, 2}, 44},
      {"sooner than the line allows, nothing lost before: as measured", {10, 2}, 20},
  };
  for (const Case& c : cases) {
    ReplyTiming timing;
    // The second argument is the answer's time counted from the poll before, taken here as 20 ms
    // earlier. It matters when an answer comes too soon after a loss: in {10, -1, 2} the 2 is read
    // as 22 ms after the lost poll, which gives 44.
    for (const int a : c.answers) a < 0 ? timing.nothingCame() : timing.answered(a, a + 20);
    EXPECT_EQ(timing.liveTimeoutMs(), c.timeoutMs) << c.what;
  }
}

// Builds a frame with valid markers, so the filter judges the values alone. The arguments are cut
// to one byte; keep them within 0 to 255.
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
    // A frame still held when the script ends has no entry, so this list can be shorter than
    // frames.
    std::vector<std::pair<int, bool>> fates;
    // Steps a second; 0 means not known, which lifts the limit on the position.
    int fastestSpeed = 60;
    int apartMs = 10;
  };
  // A suspicious frame is held until the next one speaks for or against it. TPS 20, 84, 20 drops
  // the 84, while 20, 84, 86 shows it one poll later. At 60 steps a second the stepper moves less
  // than one step in 10 ms, so 100 to 110 is held, and the 111 that follows confirms it. Codes are
  // judged by their sequence: 7 after 4 stands when 0 follows, but 7 after 3 is dropped when 4
  // follows.
  const Case cases[] = {
      {"steady values pass at once",
       {frame(20, 5, 100), frame(20, 5, 100), frame(19, 6, 99)},
       {{0, true}, {1, true}, {2, true}}},
      {"a high bit of the TPS flipped",
       {frame(20, 5, 100), frame(84, 5, 100), frame(20, 5, 100)},
       {{0, true}, {1, false}, {2, true}}},
      {"a low bit of a value that stood still flipped",
       {frame(20, 5, 100), frame(20, 5, 100), frame(20, 5, 100), frame(20, 5, 100), frame(20, 4, 100),
        frame(20, 5, 100)},
       {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, true}}},
      {"a value's own jitter by one or two is shown",
       {frame(100, 20, 98), frame(101, 22, 99), frame(100, 20, 98), frame(101, 22, 99)},
       {{0, true}, {1, true}, {2, true}, {3, true}}},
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
      {"an end code that shows once, no code after it",
       {frame(20, 5, 100, 4), frame(20, 5, 100, 7), frame(20, 5, 100, 0)},
       {{0, true}, {1, true}}},  // the last waits for its own next
      {"a test's next phase, repeated",
       {frame(20, 5, 100, 3), frame(20, 5, 100, 4), frame(20, 5, 100, 4)},
       {{0, true}, {1, true}, {2, true}}},
      {"noise just before the end code: the end code counts, not the noise",
       {frame(20, 5, 100, 4), frame(20, 5, 100, 5), frame(20, 5, 100, 7), frame(20, 5, 100, 0)},
       {{0, true}, {1, false}, {2, true}}},
      {"noise that reads as an end code before the phase is over",
       {frame(20, 5, 100, 3), frame(20, 5, 100, 7), frame(20, 5, 100, 4), frame(20, 5, 100, 4)},
       {{0, true}, {1, false}, {2, true}, {3, true}}},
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
    // One call can return nothing, when the new frame is held, or several results, when it also
    // settles the held one; hence the inner loop. The index times the spacing serves as the clock.
    for (std::size_t i = 0; i < c.frames.size(); ++i)
      for (const auto& r : filter.take(c.frames[i], static_cast<std::int64_t>(i) * c.apartMs)) {
        // Dividing the time by the spacing gives the frame's index back, so this also proves that
        // a held frame is released with its own arrival time and not that of the frame that
        // settled it.
        EXPECT_EQ(r.frame, c.frames[static_cast<std::size_t>(r.atMs / c.apartMs)]) << c.what;
        fates.emplace_back(static_cast<int>(r.atMs / c.apartMs), r.shown);
      }
    EXPECT_EQ(fates, c.fates) << c.what;
  }
}

// Polling paused with a frame held (a playback, a dialog): the frame that comes seconds later
// says nothing of it, and it is not shown; nor when another unit answers meanwhile.
TEST(LivePlausibility, AFrameHeldWhilePollingPausedIsNotShown) {
  LivePlausibility filter;
  filter.take(frame(20, 5, 100), 0);
  EXPECT_TRUE(filter.take(frame(84, 5, 100), 10).empty());
  // The values equal those of the held frame, which 10 ms later would have confirmed it. After
  // 1990 ms they prove nothing, so the held frame comes out first, not shown, and the new one is
  // shown on its own.
  const auto released = filter.take(frame(84, 5, 100), 2000);
  ASSERT_EQ(released.size(), 2u);
  EXPECT_FALSE(released[0].shown);
  EXPECT_EQ(released[0].atMs, 10);
  EXPECT_TRUE(released[1].shown);
  // A drop from 84 to 20 within 10 ms is held again, which leaves a frame for the reset to hand
  // back.
  EXPECT_TRUE(filter.take(frame(20, 5, 100), 2010).empty());
  const auto dropped = filter.reset();
  ASSERT_TRUE(dropped);
  EXPECT_FALSE(dropped->shown);
  EXPECT_EQ(dropped->atMs, 2010);
  // The first reset emptied the filter, so a second one has nothing to return and the dropped
  // frame is reported once.
  EXPECT_FALSE(filter.reset());
}

}  // namespace
}  // namespace dravo
