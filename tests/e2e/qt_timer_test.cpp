// The timer rules the link relies on, on Qt's timers.
#include "qt/qt_timer.h"

#include <gtest/gtest.h>

#include "support/wait.h"

namespace dravo {
namespace {

TEST(QtTimerRules, EnablingARunningTimerDoesNotRestartIt) {
  int ticks = 0;
  QtTimer timer(100, [&] { ++ticks; });
  timer.enable();
  // Enabled again every few ms: a restarting timer would never reach its 100 ms.
  testing::waitUntil(
      [&] {
        timer.enable();
        return ticks > 0;
      },
      300);
  EXPECT_GE(ticks, 1);
}

TEST(QtTimerRules, AnIntervalOfZeroOrLessNeverFires) {
  int ticks = 0;
  QtTimer zero(0, [&] { ++ticks; });
  QtTimer negative(-5, [&] { ++ticks; });
  zero.enable();
  negative.enable();
  EXPECT_TRUE(zero.enabled());
  testing::runEventsFor(100);
  EXPECT_EQ(ticks, 0);
}

TEST(QtTimerRules, DisableStopsAndEnableStartsAFullInterval) {
  int ticks = 0;
  QtTimer timer(60, [&] { ++ticks; });
  timer.enable();
  testing::runEventsFor(40);
  timer.disable();
  timer.enable();  // a full 60 ms from here
  testing::runEventsFor(40);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(testing::waitUntil([&] { return ticks == 1; }, 200));
}

}  // namespace
}  // namespace dravo
