/*
 * Derives the connection's state from the port's last reported event and the time of the last
 * answer. The link reports events as they happen; the state is worked out afresh at each query, so
 * no timer is needed. Every call must use the same clock.
 */
#include "core/link/connection_monitor.h"

#include <algorithm>

namespace dravo {

void ConnectionMonitor::portOpened(std::int64_t now) {
  port_ = Port::Open;
  // Opening counts as an answer, so the unit gets the full limit before it is called silent.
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

// An earlier time never moves the last answer back.
void ConnectionMonitor::unitAnswered(std::int64_t now) { lastAnswer_ = std::max(lastAnswer_, now); }

void ConnectionMonitor::liveFrameAccepted(std::int64_t now) {
  unitAnswered(now);
  recentFrames_.push_back(now);
}

bool ConnectionMonitor::silent(std::int64_t now, int pollIntervalMs) const {
  // At a 200 ms interval the limit stays 1000 ms, at 500 ms it is 1500 ms; exactly 1500 ms is not
  // yet silent.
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
  // Without polling no answer is expected, so silence says nothing.
  if (pollingRuns && pollIntervalMs > 0 && silent(now, pollIntervalMs)) return ConnectionState::NotAnswering;
  return ConnectionState::Connected;
}

bool ConnectionMonitor::liveValuesStale(std::int64_t now, int pollIntervalMs, bool pollingRuns) const {
  return state(now, pollIntervalMs, pollingRuns) != ConnectionState::Connected && pollingRuns &&
         pollIntervalMs > 0;
}

// Relies on frames being added in time order. At 1700, a frame from 700 is dropped and one from
// 1200 counts.
int ConnectionMonitor::framesPerSecond(std::int64_t now) const {
  while (!recentFrames_.empty() && now - recentFrames_.front() >= 1000) recentFrames_.pop_front();
  return static_cast<int>(recentFrames_.size());
}

}  // namespace dravo
