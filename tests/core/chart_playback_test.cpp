// The chart's history (what it keeps, how a column is drawn, the region bands) and the
// playback clock driven by a fake wall clock.
#include <gtest/gtest.h>

#include "core/live/chart_history.h"
#include "core/live/playback.h"

namespace dravo {
namespace {

ChartSample sample(std::int64_t ms, int lambda, LoadRegion region = LoadRegion::Idle) {
  return {ms, static_cast<std::uint8_t>(lambda), 10, 50, region};
}

TEST(ChartHistory, KeepsTenMinutesAndFindsTheSampleAtATime) {
  ChartHistory h;
  for (std::int64_t ms = 0; ms <= 11 * 60 * 1000; ms += 1000) h.add(sample(ms, 30));
  EXPECT_EQ(h.size(), 601u);  // ten minutes and the sample at their start
  EXPECT_EQ(h.at(0), nullptr);
  ASSERT_NE(h.at(65'500), nullptr);
  EXPECT_EQ(h.at(65'500)->ms, 65'000);
  EXPECT_EQ(h.at(66'000)->ms, 66'000);

  h.add(sample(5, 30));  // a clock that went back: a new source
  EXPECT_EQ(h.size(), 1u);
}

TEST(ChartHistory, AColumnKeepsItsLowestAndHighestInOrder) {
  ChartHistory h;
  const int lambdas[] = {30, 45, 10, 31, 20, 20};
  for (int i = 0; i < 6; ++i) h.add(sample(i * 10, lambdas[i]));
  // Two columns of 30 ms: {30, 45, 10} and {31, 20, 20}.
  const auto traces = h.traces(0, 60, 2);
  const auto& points = traces[int(ChartTrace::Lambda)];
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].ms, 10);
  EXPECT_DOUBLE_EQ(points[0].value, 0.90);  // 45 before 10
  EXPECT_EQ(points[1].ms, 20);
  EXPECT_DOUBLE_EQ(points[1].value, 0.20);
  EXPECT_EQ(points[2].ms, 30);
  EXPECT_EQ(points[3].ms, 40);
  // More columns than samples: every sample once.
  EXPECT_EQ(traces[int(ChartTrace::Position)].size(), 2u);  // 50 throughout: one point a column
  EXPECT_EQ(h.traces(0, 60, 1000)[int(ChartTrace::Lambda)].size(), 6u);
  EXPECT_TRUE(h.traces(100, 200, 10)[int(ChartTrace::Tps)].empty());
}

TEST(ChartHistory, RegionsAreRunsThatMeetEachOther) {
  ChartHistory h;
  const LoadRegion r[] = {LoadRegion::Idle, LoadRegion::Idle, LoadRegion::SmallLoad, LoadRegion::Maximum,
                          LoadRegion::Maximum};
  for (int i = 0; i < 5; ++i) h.add(sample(i * 100, 30, r[i]));
  const auto spans = h.regions(0, 1000);
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].region, LoadRegion::Idle);
  EXPECT_EQ(spans[0].toMs, 200);
  EXPECT_EQ(spans[1].fromMs, 200);
  EXPECT_EQ(spans[1].toMs, 300);
  EXPECT_EQ(spans[2].toMs, 400);
}

std::vector<DatalogRow> rowsEvery(int ms, int count) {
  std::vector<DatalogRow> rows(count);
  for (int i = 0; i < count; ++i) rows[i].ms = std::int64_t{i} * ms;
  return rows;
}

TEST(PlaybackClock, PlaysAtTheChosenSpeedPausesAndEnds) {
  PlaybackClock clock(rowsEvery(100, 50));  // 4.9 s
  auto due = clock.advance(0);              // the picture at the start, before playing
  EXPECT_EQ(due.first, 0u);
  EXPECT_EQ(due.last, 1u);
  EXPECT_TRUE(clock.advance(1000).empty());
  clock.play(1000);
  due = clock.advance(1250);
  EXPECT_EQ(due.last, 3u);  // 100 and 200 ms
  clock.setSpeed(16, 1250);
  due = clock.advance(1300);  // 50 ms of wall clock at 16x: up to 1050 ms
  EXPECT_EQ(due.last, 11u);
  clock.pause(1300);
  EXPECT_TRUE(clock.advance(5000).empty());
  clock.setSpeed(3, 5000);  // not offered
  EXPECT_EQ(clock.speed(), 16);
  clock.play(5000);
  due = clock.advance(60'000);
  EXPECT_EQ(due.last, 50u);
  EXPECT_TRUE(clock.finished());
  EXPECT_FALSE(clock.playing());
  EXPECT_EQ(clock.positionMs(), 4900);
  clock.play(60'000);  // from the start again
  EXPECT_EQ(clock.advance(60'000).last, 1u);
}

TEST(PlaybackClock, SeekCountsEarlierRowsAsShown) {
  PlaybackClock clock(rowsEvery(100, 50));
  clock.seek(2050, 0);
  EXPECT_EQ(clock.nextRow(), 21u);
  clock.play(0);
  EXPECT_TRUE(clock.advance(49).empty());
  EXPECT_EQ(clock.advance(50).first, 21u);
  clock.seek(-5, 60);
  EXPECT_EQ(clock.positionMs(), 0);
  clock.seek(99'999, 60);
  EXPECT_EQ(clock.positionMs(), 4900);
}

TEST(PlaybackClock, AnEmptyRecordingNeverPlays) {
  PlaybackClock clock({});
  clock.play(0);
  EXPECT_FALSE(clock.playing());
  EXPECT_TRUE(clock.advance(1000).empty());
}

}  // namespace
}  // namespace dravo
