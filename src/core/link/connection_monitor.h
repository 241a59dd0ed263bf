// What the status line says about the connection, and whether the live values on screen are
// stale: judged from what the link has seen, on a clock the caller gives (milliseconds).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace dravo {

enum class ConnectionState {
  Connected,     // the port is open and the unit answers
  NotAnswering,  // the port is open; no answer for a while
  Reconnecting,  // the port was lost; opened again every second
  CannotOpen,    // the port could not be opened
};

class ConnectionMonitor {
 public:
  static constexpr std::int64_t StaleAfterMs = 1000;  // or three poll intervals, if longer

  void portOpened(std::int64_t now);
  void portLost();
  void openFailed(std::string shortCause);
  void unitAnswered(std::int64_t now);  // a live frame or a block was accepted
  void liveFrameAccepted(std::int64_t now);

  // Polling runs when the interval is above 0 and no emulation test holds the frames.
  ConnectionState state(std::int64_t now, int pollIntervalMs, bool pollingRuns) const;
  bool liveValuesStale(std::int64_t now, int pollIntervalMs, bool pollingRuns) const;
  int framesPerSecond(std::int64_t now) const;  // live frames in the last second
  const std::string& openFailure() const { return cause_; }

  // The line's state: polls sent and answers lost so far, as the link counts them.
  static constexpr std::int64_t LossWindowMs = 60000;
  static constexpr std::uint64_t LossShownAbovePercent = 3;  // up to it, a line is as good as clean
  static constexpr std::uint64_t LossFewestPolls = 20;
  void lineCounts(std::int64_t now, std::uint64_t polls, std::uint64_t lost);
  // The share of answers lost over the last minute, in per cent, when it is worth saying.
  std::optional<int> lineLossPercent() const;

 private:
  bool silent(std::int64_t now, int pollIntervalMs) const;

  enum class Port { Closed, Open, Lost, Failed } port_ = Port::Closed;
  std::int64_t lastAnswer_ = 0;  // or when the port opened
  mutable std::deque<std::int64_t> recentFrames_;
  std::string cause_;
  struct LineSample {
    std::int64_t at;
    std::uint64_t polls, lost;
  };
  std::deque<LineSample> line_;  // at most one a second, over the last minute
  LineSample lineNow_{};
};

}  // namespace dravo
