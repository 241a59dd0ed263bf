// The link with the real serial adapter on a device (a pseudo-terminal of the simulated
// unit), wired as the window wires it: for the end-to-end tests and the link benchmarks.
#pragma once

#include "qt/qt_link.h"
#include "qt/qt_serial_line.h"
#include "support/recording_listener.h"

namespace dravo::testing {

struct PtyLink {
  explicit PtyLink(const std::string& device, int pollMs = 20) {
    opened = port.open(device).ok;
    link.setPollInterval(pollMs);
    link.onPollTick = [this] { ++polls; };
    listener.image = &image;
  }
  ~PtyLink() { port.close(); }

  QtSerialLine port;
  bool opened = false;
  RegisterBlock image;
  long polls = 0;  // poll ticks, whether or not they sent a poll
  RecordingListener listener;
  QtLink link{port, image, listener};
  LinkEngine& engine = link.engine();
  QtTimer& obeznik = link.timer("Obeznik");
};

}  // namespace dravo::testing
