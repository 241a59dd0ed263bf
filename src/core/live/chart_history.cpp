/*
 * Holds recent samples and marks in time order and reduces them to points and region spans for
 * drawing. Adding an entry also drops those that have become too old and raises the version, by
 * which a reader can tell that its picture is stale. The look-ups are binary searches, so they
 * depend on add never letting a sample's time run backwards.
 */
#include "core/live/chart_history.h"

#include <algorithm>

namespace dravo {

ChartSample chartSample(std::int64_t ms, const LiveReadings& r, LoadRegion region) {
  return {ms, static_cast<std::uint8_t>(r.lambda), static_cast<std::uint8_t>(r.tps),
          static_cast<std::uint8_t>(r.position), region};
}

ChartThresholds chartThresholds(const RegisterBlock& image) {
  constexpr double volt = 0.02;
  return {image[reg::HraNapLambda] * volt,
          {image[reg::TPSVol] * volt, image[reg::TPSMaly] * volt, image[reg::TPSVelky] * volt}};
}

namespace {
std::uint8_t reading(const ChartSample& s, int trace) {
  return trace == 0 ? s.lambda : trace == 1 ? s.tps : s.position;
}
// Lambda and TPS readings are steps of 0.02 V, so 31 is shown as 0.62; position stays in steps.
double shown(std::uint8_t value, int trace) { return trace == 2 ? value : value * 0.02; }
}  // namespace

void ChartHistory::add(const ChartSample& sample) {
  // The marks go too, since their times belong to the same abandoned clock. An equal time is no
  // step back and is kept.
  if (!samples_.empty() && sample.ms < samples_.back().ms) clear();
  samples_.push_back(sample);
  forget();
  ++version_;
}

void ChartHistory::addMark(const ChartMark& mark) {
  marks_.push_back(mark);
  forget();
  ++version_;
}

void ChartHistory::clear() {
  samples_.clear();
  marks_.clear();
  ++version_;
}

// Keeps what the widest span can show.
void ChartHistory::forget() {
  // The newer of the last sample and the last mark sets the limit: with them at 700000 and 650000,
  // entries before 100000 go.
  const std::int64_t oldest = std::max(lastMs(), marks_.empty() ? 0 : marks_.back().ms) - KeepMs;
  while (!samples_.empty() && samples_.front().ms < oldest) samples_.pop_front();
  while (!marks_.empty() && marks_.front().ms < oldest) marks_.pop_front();
}

std::deque<ChartSample>::const_iterator ChartHistory::firstAtOrAfter(std::int64_t ms) const {
  return std::lower_bound(samples_.begin(), samples_.end(), ms,
                          [](const ChartSample& s, std::int64_t t) { return s.ms < t; });
}

const ChartSample* ChartHistory::at(std::int64_t ms) const {
  // With samples at 100 and 200, 150 finds the first, 200 the second and 99 none. The pointer
  // leads into samples_, so it must not be kept across a later add, addMark or clear.
  auto after = std::upper_bound(samples_.begin(), samples_.end(), ms,
                                [](std::int64_t t, const ChartSample& s) { return t < s.ms; });
  return after == samples_.begin() ? nullptr : &*std::prev(after);
}

ChartHistory::Traces ChartHistory::traces(std::int64_t fromMs, std::int64_t toMs, int columns) const {
  Traces out;
  if (columns <= 0 || toMs <= fromMs) return out;
  const double msPerColumn = double(toMs - fromMs) / columns;
  auto it = firstAtOrAfter(fromMs);
  while (it != samples_.end() && it->ms <= toMs) {
    // One column, one pass for the three traces.
    const auto column = static_cast<std::int64_t>((it->ms - fromMs) / msPerColumn);
    // For 0 to 10000 ms in 100 columns, a sample at 250 falls in column 2, which ends at 300.
    const auto columnEnd = fromMs + static_cast<std::int64_t>((column + 1) * msPerColumn);
    std::array<const ChartSample*, ChartTraceCount> low{&*it, &*it, &*it}, high = low;
    auto next = std::next(it);  // at least one sample a column, whatever the rounding
    for (; next != samples_.end() && next->ms <= toMs && next->ms < columnEnd; ++next)
      for (int t = 0; t < ChartTraceCount; ++t) {
        // Strict comparisons keep the first of equal readings, so a flat column leaves low and
        // high on the same sample and yields one point.
        if (reading(*next, t) < reading(*low[t], t)) low[t] = &*next;
        if (reading(*next, t) > reading(*high[t], t)) high[t] = &*next;
      }
    for (int t = 0; t < ChartTraceCount; ++t) {
      // From here low is the earlier and high the later of the two, so the line never runs back in
      // time.
      if (low[t]->ms > high[t]->ms) std::swap(low[t], high[t]);
      out[t].push_back({double(low[t]->ms), shown(reading(*low[t], t), t)});
      if (high[t] != low[t]) out[t].push_back({double(high[t]->ms), shown(reading(*high[t], t), t)});
    }
    it = next;
  }
  return out;
}

std::vector<RegionSpan> ChartHistory::regions(std::int64_t fromMs, std::int64_t toMs) const {
  std::vector<RegionSpan> spans;
  for (auto it = firstAtOrAfter(fromMs); it != samples_.end() && it->ms <= toMs; ++it) {
    if (!spans.empty() && spans.back().region == it->region)
      spans.back().toMs = it->ms;
    else {
      // The old span is stretched to where the new one starts, so no gap is left: a change at 200
      // after samples at 0 and 100 gives 0 to 200, then a span from 200.
      if (!spans.empty()) spans.back().toMs = it->ms;
      spans.push_back({it->ms, it->ms, it->region});
    }
  }
  return spans;
}

}  // namespace dravo
