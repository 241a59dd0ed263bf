/*
 * Joins a LinkEngine to its timers, clock and serial line by callbacks. A timer tick or arriving
 * bytes call a method of the link, which passes the event to the engine; only the poll tick has a
 * choice to make, since polls can be held.
 */
#include "qt/qt_link.h"

#include <QtGlobal>
#include <chrono>
#include <string>

namespace dravo {

std::int64_t QtLink::EngineClock::nowMs() const {
  if (f_) return f_();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

QtLink::QtLink(SerialPort& line, RegisterBlock& image, LinkListener& listener, int pollMs,
               ClockFunction clock)
    : line_(line),
      clock_(std::move(clock)),
      obeznik_(pollMs),
      engine_(line, {obeznik_, zpozdeni_, zpozServis_, replyTimeout_, clock_}, image, listener) {
  // The engine and the poll timer each keep the interval, so both must be given the same value.
  engine_.setPollInterval(pollMs);
  obeznik_.onTick([this] { ObeznikTimer(); });
  zpozdeni_.onTick([this] { ZpozdeniTimer(); });
  zpozServis_.onTick([this] { ZpozServisTimer(); });
  replyTimeout_.onTick([this] { ReplyTimeoutTimer(); });
  line_.onBytesArrived([this] { CP1RxChar(); });
  line_.onFailure([this](const std::string& reason) { engine_.lineFailed(reason); });
}

// The line is borrowed and must outlive the link. Its handlers capture this, so they are cleared
// before the link goes.
QtLink::~QtLink() {
  line_.onBytesArrived({});
  line_.onFailure({});
}

void QtLink::ObeznikTimer() {
  if (onPollTick) onPollTick();
  if (pollsHeld_ && pollsHeld_())
    engine_.pollHeld();  // the unit is not watched meanwhile
  else
    engine_.ObeznikTimer();
}

QtTimer& QtLink::timer(std::string_view name) {
  const std::pair<std::string_view, QtTimer*> timers[] = {{"Obeznik", &obeznik_},
                                                          {"Zpozdeni", &zpozdeni_},
                                                          {"ZpozServis", &zpozServis_},
                                                          {"ReplyTimeout", &replyTimeout_}};
  for (const auto& [n, t] : timers)
    if (n == name) return *t;
  // qFatal ends the program, so no return follows.
  qFatal("the link has no timer %s", std::string(name).c_str());
}

}  // namespace dravo
