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
#include "window/bench_model.h"

namespace dravo {

class PortDialog;

class ConnectionView : public QObject {
 public:
  ConnectionView(const StatusLineControls& controls, BenchModel& model, QtLink& link);

  void open(const std::string& portName);  // at start: the port chosen by the rules, reported
  bool openPort(const std::string& device, bool reportFailure);
  void lineFailed(const std::string& reason);
  void close();

  void PortChoiceClick();  // the port chooser (Ctrl+P, or a click on the status line)
  void ReconnectTimer();
  void refreshConnectionStatus();  // also every 250 ms
  QtTimer Reconnect{1000};
  QtTimer StatusRefresh{250};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;  // a click on the status line

 private:
  void showLamp(ConnectionState state);
  std::string startPort(const std::string& portName) const;
  void identifyAdapter(const std::string& device);
  void choosePort(const std::string& device);
  bool pollingRuns() const;
  QString linkStatus(std::int64_t now) const;
  QString playbackStatus() const;  // a recording played back, in place of the link's state
  QString recordingStatus() const;

  const StatusLineControls& c_;
  BenchModel& m_;
  QtLink& link_;
  ConnectionMonitor monitor_;
  QString lostNotice_;    // the lost port's notice, withdrawn when a port opens
  PortIdentity adapter_;  // what identifies the adapter when it comes back
  PortDialog* portDialog_ = nullptr;
};

}  // namespace dravo
