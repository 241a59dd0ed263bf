// The link engine with the real serial adapter and Qt's timers, wired as the window wires
// them: for the end-to-end tests and the link benchmarks.
#pragma once

#include "core/link/link_engine.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_timer.h"
#include "support/recording_listener.h"

namespace dravo::testing {

struct QtLink {
  explicit QtLink(const std::string& device, int pollMs = 20) : obeznik(pollMs) {
    opened = port.open(device).ok;
    obeznik.onTick([this] {
      ++polls;
      engine.ObeznikTimer();
    });
    zpozdeni.onTick([this] { engine.ZpozdeniTimer(); });
    zpozServis.onTick([this] { engine.ZpozServisTimer(); });
    replyTimeout.onTick([this] { engine.ReplyTimeoutTimer(); });
    port.onBytesArrived([this] { engine.CP1RxChar(); });
    port.onFailure([this](const std::string& r) { engine.lineFailed(r); });
    listener.image = &image;
  }
  ~QtLink() { port.close(); }

  QtSerialLine port;
  bool opened = false;
  QtTimer obeznik, zpozdeni{50}, zpozServis{50}, replyTimeout{ReplyTimeoutMs};
  RegisterBlock image;
  long polls = 0;  // poll ticks, whether or not they sent a poll
  RecordingListener listener;
  LinkEngine engine{port, {obeznik, zpozdeni, zpozServis, replyTimeout}, image, listener};
};

}  // namespace dravo::testing
