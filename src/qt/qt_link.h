// The link engine with its four timers, wired to a serial line: the one wiring used by the
// window, dravo-cli, the tests and the benchmarks.
#pragma once

#include <functional>
#include <string_view>

#include "core/link/link_engine.h"
#include "qt/qt_timer.h"

namespace dravo {

class QtLink {
 public:
  using ClockFunction = std::function<std::int64_t()>;  // monotonic milliseconds
  // POLL_MS 0: the unit is asked only what a request needs. CLOCK: the steady clock when null.
  QtLink(SerialPort& line, RegisterBlock& image, LinkListener& listener, int pollMs = 0,
         ClockFunction clock = nullptr);
  ~QtLink();
  QtLink(const QtLink&) = delete;
  QtLink& operator=(const QtLink&) = delete;

  LinkEngine& engine() { return engine_; }
  const LinkEngine& engine() const { return engine_; }
  SerialPort& line() { return line_; }

  // Obeznik (the poll), Zpozdeni, ZpozServis, ReplyTimeout; a name that is none stops the program.
  QtTimer& timer(std::string_view name);
  void setPollInterval(int ms) {
    obeznik_.setInterval(ms);
    engine_.setPollInterval(ms);
  }
  int pollInterval() const { return obeznik_.interval(); }
  // While HELD says so, a poll tick asks the unit nothing (a recording is on the screen).
  void holdPolls(std::function<bool()> held) { pollsHeld_ = std::move(held); }
  std::function<void()> onPollTick;  // every tick, asked or not

  // The link's events, as the timers and the line raise them.
  void ObeznikTimer();
  void ZpozdeniTimer() { engine_.ZpozdeniTimer(); }
  void ZpozServisTimer() { engine_.ZpozServisTimer(); }
  void ReplyTimeoutTimer() { engine_.ReplyTimeoutTimer(); }
  void CP1RxChar() { engine_.CP1RxChar(); }

 private:
  class EngineClock : public Clock {
   public:
    explicit EngineClock(ClockFunction f) : f_(std::move(f)) {}
    std::int64_t nowMs() const override;

   private:
    ClockFunction f_;
  };

  SerialPort& line_;
  EngineClock clock_;
  QtTimer obeznik_, zpozdeni_{50}, zpozServis_{50}, replyTimeout_{ReplyTimeoutMs};
  LinkEngine engine_;
  std::function<bool()> pollsHeld_;
};

}  // namespace dravo
