// The port: opening it at start, losing it and getting it back (by its name, or the same USB
// adapter under another), and choosing another (Ctrl+P). What the connection does is the
// model's (BenchModel::monitor), for the status line to show.
#pragma once

#include <QObject>
#include <QWidget>
#include <string>

#include "qt/qt_link.h"
#include "qt/qt_timer.h"
#include "window/parts/bench_model.h"

namespace dravo {

class PortDialog;

class PortConnection : public QObject {
 public:
  PortConnection(BenchModel& model, QtLink& link, QWidget& window);
  void open(const std::string& portName);  // at start: the port chosen by the rules, reported
  bool openPort(const std::string& device, bool reportFailure);
  void lineFailed(const std::string& reason);
  void close();
  void PortChoiceClick();  // the port chooser (Ctrl+P, or a click on the status line)
  void ReconnectTimer();
  QtTimer Reconnect{1000};

 private:
  std::string startPort(const std::string& portName) const;
  void identifyAdapter(const std::string& device);
  void choosePort(const std::string& device);

  BenchModel& m_;
  QtLink& link_;
  QWidget& window_;       // the port chooser's parent
  QString lostNotice_;    // the lost port's notice, withdrawn when a port opens
  PortIdentity adapter_;  // what identifies the adapter when it comes back
  PortDialog* portDialog_ = nullptr;
};

}  // namespace dravo
