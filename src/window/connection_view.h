// The port and the connection the technician sees: opening the port, the status line, stale
// values, losing the port and getting it back, and choosing another.
#pragma once

#include <QLabel>
#include <QObject>
#include <functional>
#include <string>

#include "core/link/connection_monitor.h"
#include "qt/qt_link.h"
#include "qt/qt_timer.h"
#include "window/window_basics.h"

namespace dravo {

class EditTracking;
class LiveReadoutView;
class PortDialog;

class ConnectionView : public QObject {
 public:
  struct Parts {
    const WindowOptions& options;
    const WindowClock& clock;
    QtLink& link;
    Prompter& prompter;
    Notices& notices;
    EditTracking& edits;
    LiveReadoutView& readout;
    std::function<void()> emulationStopped;  // the test's captions, when the link goes
  };
  ConnectionView(const StatusLineControls& controls, Parts parts);

  void open(const std::string& portName);  // at start: the port chosen by the rules, reported
  bool openPort(const std::string& device, bool reportFailure);
  void lineFailed(const std::string& reason);
  void close();
  bool refuseWithoutLink();  // a command that cannot reach the unit is refused aloud

  void PortChoiceClick();  // the port chooser (Ctrl+P, or a click on the status line)
  void ReconnectTimer();
  void refreshConnectionStatus();  // also every 250 ms
  QtTimer Reconnect{1000};
  QtTimer StatusRefresh{250};

  // What else the status line says: a recording played back instead of the link's state,
  // and a recording being made.
  std::function<QString()> playbackStatus, recordingStatus;
  void unitAnswered() { monitor_.unitAnswered(p_.clock.nowMs()); }
  void liveFrameAccepted() { monitor_.liveFrameAccepted(p_.clock.nowMs()); }
  const std::string& deviceInUse() const { return deviceInUse_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;  // a click on the status line

 private:
  void showLamp(ConnectionState state);
  std::string startPort(const std::string& portName) const;
  void identifyAdapter(const std::string& device);
  void choosePort(const std::string& device);
  bool pollingRuns() const;
  QString linkStatus(std::int64_t now) const;

  const StatusLineControls& c_;
  Parts p_;
  ConnectionMonitor monitor_;
  std::string deviceInUse_;
  QString lostNotice_;    // the lost port's notice, withdrawn when a port opens
  PortIdentity adapter_;  // what identifies the adapter when it comes back
  PortDialog* portDialog_ = nullptr;
};

}  // namespace dravo
