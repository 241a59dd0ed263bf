#include "qt/qt_link.h"

#include <QtGlobal>
#include <string>

namespace dravo {

QtLink::QtLink(SerialPort& line, RegisterBlock& image, LinkListener& listener, int pollMs)
    : line_(line),
      obeznik_(pollMs),
      engine_(line, {obeznik_, zpozdeni_, zpozServis_, replyTimeout_}, image, listener) {
  obeznik_.onTick([this] { ObeznikTimer(); });
  zpozdeni_.onTick([this] { ZpozdeniTimer(); });
  zpozServis_.onTick([this] { ZpozServisTimer(); });
  replyTimeout_.onTick([this] { ReplyTimeoutTimer(); });
  line_.onBytesArrived([this] { CP1RxChar(); });
  line_.onFailure([this](const std::string& reason) { engine_.lineFailed(reason); });
}

QtLink::~QtLink() {
  line_.onBytesArrived({});
  line_.onFailure({});
}

void QtLink::ObeznikTimer() {
  if (onPollTick) onPollTick();
  if (!pollsHeld_ || !pollsHeld_()) engine_.ObeznikTimer();
}

QtTimer& QtLink::timer(std::string_view name) {
  const std::pair<std::string_view, QtTimer*> timers[] = {{"Obeznik", &obeznik_},
                                                          {"Zpozdeni", &zpozdeni_},
                                                          {"ZpozServis", &zpozServis_},
                                                          {"ReplyTimeout", &replyTimeout_}};
  for (const auto& [n, t] : timers)
    if (n == name) return *t;
  qFatal("the link has no timer %s", std::string(name).c_str());
}

}  // namespace dravo
