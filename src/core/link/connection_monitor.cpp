/*
 * Judges the connection from port events, answer times and the link's counters. The port's state
 * decides first; silence counts only while the port is open and polling runs. Frame times and line
 * samples sit in two sliding windows, trimmed from the front, so the caller's clock must not run
 * backwards.
 */
#include "core/link/connection_monitor.h"

#include <algorithm>

namespace dravo {

void ConnectionMonitor::portOpened(std::int64_t now) {
  port_ = Port::Open;
  // Silence is counted from the opening, so a new port gets the full limit before it is called not
  // answering.
  lastAnswer_ = now;
  recentFrames_.clear();
  cause_.clear();
}

void ConnectionMonitor::portLost() {
  port_ = Port::Lost;
  recentFrames_.clear();
}

void ConnectionMonitor::openFailed(std::string shortCause) {
  if (port_ != Port::Lost) port_ = Port::Failed;  // a lost port stays "reconnecting"
  cause_ = std::move(shortCause);
  recentFrames_.clear();
}

void ConnectionMonitor::unitAnswered(std::int64_t now) { lastAnswer_ = std::max(lastAnswer_, now); }

void ConnectionMonitor::liveFrameAccepted(std::int64_t now) {
  unitAnswered(now);
  recentFrames_.push_back(now);
  framesPerSecond(now);  // only the last second is kept, asked for or not
}

bool ConnectionMonitor::silent(std::int64_t now, int pollIntervalMs) const {
  // At a 200 ms interval the limit is 1000 ms, at 500 ms it is 1500 ms; a silence of exactly the
  // limit still passes.
  const std::int64_t limit = std::max<std::int64_t>(StaleAfterMs, 3LL * pollIntervalMs);
  return now - lastAnswer_ > limit;
}

ConnectionState ConnectionMonitor::state(std::int64_t now, int pollIntervalMs, bool pollingRuns) const {
  switch (port_) {
    case Port::Lost: return ConnectionState::Reconnecting;
    case Port::Failed:
    case Port::Closed: return ConnectionState::CannotOpen;
    case Port::Open: break;
  }
  if (pollingRuns && pollIntervalMs > 0 && silent(now, pollIntervalMs)) return ConnectionState::NotAnswering;
  return ConnectionState::Connected;
}

bool ConnectionMonitor::liveValuesStale(std::int64_t now, int pollIntervalMs, bool pollingRuns) const {
  return state(now, pollIntervalMs, pollingRuns) != ConnectionState::Connected && pollingRuns &&
         pollIntervalMs > 0;
}

// Trims the mutable deque although const: a frame exactly 1000 ms old is gone for good.
int ConnectionMonitor::framesPerSecond(std::int64_t now) const {
  while (!recentFrames_.empty() && now - recentFrames_.front() >= 1000) recentFrames_.pop_front();
  return static_cast<int>(recentFrames_.size());
}

void ConnectionMonitor::lineCounts(std::int64_t now, std::uint64_t polls, std::uint64_t lost) {
  // The counts are unsigned: a difference against older, higher samples would wrap round.
  if (polls < lineNow_.polls || lost < lineNow_.lost) line_.clear();  // a link counting anew
  lineNow_ = {now, polls, lost};
  // The newest sample is always under a second old here, so the trimming below never empties the
  // deque.
  if (line_.empty() || now - line_.back().at >= 1000) line_.push_back(lineNow_);
  while (now - line_.front().at > LossWindowMs) line_.pop_front();
}

std::optional<int> ConnectionMonitor::lineLossPercent() const {
  if (line_.empty()) return std::nullopt;
  const std::uint64_t polls = lineNow_.polls - line_.front().polls;
  const std::uint64_t lost = lineNow_.lost - line_.front().lost;
  // This also keeps the division below from dividing by zero.
  if (polls < LossFewestPolls) return std::nullopt;
  if (100 * lost <= LossShownAbovePercent * polls) return std::nullopt;
  // Rounded to the nearest: 7 lost of 150 is (700 + 75) / 150, shown as 5. Exactly 3 per cent has
  // already returned nothing.
  return std::min(static_cast<int>((100 * lost + polls / 2) / polls), 100);
}

}  // namespace dravo
