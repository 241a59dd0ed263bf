#include "core/live/chart_history.h"

#include <algorithm>

namespace dravo {

double traceValue(const ChartSample& sample, ChartTrace trace) {
  switch (trace) {
    case ChartTrace::Lambda: return sample.lambda * 0.02;
    case ChartTrace::Tps: return sample.tps * 0.02;
    case ChartTrace::Position: return sample.position;
  }
  return 0;
}

void ChartHistory::add(const ChartSample& sample) {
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
  const std::int64_t oldest = std::max(lastMs(), marks_.empty() ? 0 : marks_.back().ms) - KeepMs;
  while (!samples_.empty() && samples_.front().ms < oldest) samples_.pop_front();
  while (!marks_.empty() && marks_.front().ms < oldest) marks_.pop_front();
}

std::deque<ChartSample>::const_iterator ChartHistory::firstAtOrAfter(std::int64_t ms) const {
  return std::lower_bound(samples_.begin(), samples_.end(), ms,
                          [](const ChartSample& s, std::int64_t t) { return s.ms < t; });
}

const ChartSample* ChartHistory::at(std::int64_t ms) const {
  auto after = std::upper_bound(samples_.begin(), samples_.end(), ms,
                                [](std::int64_t t, const ChartSample& s) { return t < s.ms; });
  return after == samples_.begin() ? nullptr : &*std::prev(after);
}

std::vector<ChartPoint> ChartHistory::trace(ChartTrace which, std::int64_t fromMs, std::int64_t toMs,
                                            int columns) const {
  std::vector<ChartPoint> points;
  if (columns <= 0 || toMs <= fromMs) return points;
  const double msPerColumn = double(toMs - fromMs) / columns;
  auto it = firstAtOrAfter(fromMs);
  while (it != samples_.end() && it->ms <= toMs) {
    // One column: its first sample, then its lowest and highest in the order they came.
    const auto column = static_cast<std::int64_t>((it->ms - fromMs) / msPerColumn);
    const auto columnEnd = fromMs + static_cast<std::int64_t>((column + 1) * msPerColumn);
    auto low = it, high = it;
    auto next = std::next(it);  // at least one sample a column, whatever the rounding
    for (; next != samples_.end() && next->ms <= toMs && next->ms < columnEnd; ++next) {
      if (traceValue(*next, which) < traceValue(*low, which)) low = next;
      if (traceValue(*next, which) > traceValue(*high, which)) high = next;
    }
    if (low->ms > high->ms) std::swap(low, high);
    points.push_back({double(low->ms), traceValue(*low, which)});
    if (high != low) points.push_back({double(high->ms), traceValue(*high, which)});
    it = next;
  }
  return points;
}

std::vector<RegionSpan> ChartHistory::regions(std::int64_t fromMs, std::int64_t toMs) const {
  std::vector<RegionSpan> spans;
  for (auto it = firstAtOrAfter(fromMs); it != samples_.end() && it->ms <= toMs; ++it) {
    if (!spans.empty() && spans.back().region == it->region)
      spans.back().toMs = it->ms;
    else {
      if (!spans.empty()) spans.back().toMs = it->ms;
      spans.push_back({it->ms, it->ms, it->region});
    }
  }
  return spans;
}

}  // namespace dravo
