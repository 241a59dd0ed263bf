// The timer rules the link relies on, on Qt's timers.
#include "qt/qt_timer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "support/wait.h"

namespace dravo {
namespace {

TEST(QtTimerRules, EnablingARunningTimerDoesNotRestartIt) {
  int ticks = 0;
  QtTimer timer(100, [&] { ++ticks; });
  timer.enable();
  // Enabled again every few ms: a restarting timer would never reach its 100 ms.
  testing::waitUntil([&] {
    timer.enable();
    return ticks > 0;
  });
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
  // Judged by a lower bound only: a busy machine can make a tick late, never early.
  QElapsedTimer clock;
  qint64 firstTick = -1;
  QtTimer timer(60, [&] {
    if (firstTick < 0) firstTick = clock.elapsed();
  });
  timer.enable();
  testing::runEventsFor(40);
  timer.disable();
  clock.start();
  timer.enable();  // a full 60 ms from here
  ASSERT_TRUE(testing::waitUntil([&] { return firstTick >= 0; }));
  EXPECT_GE(firstTick, 59);
}

}  // namespace
}  // namespace dravo
