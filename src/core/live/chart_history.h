// The recent past of the live values, for the chart: up to ten minutes of samples, marks,
// and what a column of pixels needs to draw them (min and max per column, so drawing costs
// the same for ten seconds as for ten minutes).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/live/live_readout.h"

namespace dravo {

struct ChartSample {
  std::int64_t ms = 0;  // on the clock of the source: the window's, or the recording's
  std::uint8_t lambda = 0, tps = 0, position = 0;
  LoadRegion region = LoadRegion::Idle;
};

// A live reading as the chart keeps it.
ChartSample chartSample(std::int64_t ms, const LiveReadings& readings, LoadRegion region);

// The thresholds the readout page marks, in volts.
struct ChartThresholds {
  double lambdaV = 0;
  double tpsV[3] = {0, 0, 0};  // Vol, Maly, Velky
};
ChartThresholds chartThresholds(const RegisterBlock& image);

enum class ChartTrace { Lambda, Tps, Position };
inline constexpr int ChartTraceCount = 3;

struct ChartPoint {
  double ms, value;
};
struct RegionSpan {
  std::int64_t fromMs, toMs;
  LoadRegion region;
};
struct ChartMark {
  int number;
  std::int64_t ms;
};

class ChartHistory {
 public:
  static constexpr std::int64_t KeepMs = 10 * 60 * 1000;

  void add(const ChartSample& sample);  // a sample older than the last starts a new history
  void addMark(const ChartMark& mark);
  void clear();

  bool empty() const { return samples_.empty(); }
  std::size_t size() const { return samples_.size(); }
  std::int64_t lastMs() const { return samples_.empty() ? 0 : samples_.back().ms; }
  std::uint64_t version() const { return version_; }  // changes with every change
  const std::deque<ChartMark>& marks() const { return marks_; }

  // The last sample at or before ms; null when there is none.
  const ChartSample* at(std::int64_t ms) const;
  // The three traces between two times, in volts and steps, each as at most two points (its
  // lowest and highest, in the order they came) per column; indexed by ChartTrace.
  using Traces = std::array<std::vector<ChartPoint>, ChartTraceCount>;
  Traces traces(std::int64_t fromMs, std::int64_t toMs, int columns) const;
  // The regions between two times, each run of equal region once.
  std::vector<RegionSpan> regions(std::int64_t fromMs, std::int64_t toMs) const;

 private:
  std::deque<ChartSample>::const_iterator firstAtOrAfter(std::int64_t ms) const;
  void forget();

  std::deque<ChartSample> samples_;
  std::deque<ChartMark> marks_;
  std::uint64_t version_ = 0;
};

}  // namespace dravo
