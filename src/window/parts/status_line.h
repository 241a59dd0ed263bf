// The status line's connection, lamp and recording: the link's state in words and as a
// colour (or the recording played back in its place), the recording being made, and whether
// the live values shown are stale; refreshed on every change and every 250 ms. A click on the
// connection opens the port chooser.
#pragma once

#include <QObject>

#include "qt/qt_link.h"
#include "qt/qt_timer.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class StatusLine : public QObject {
 public:
  StatusLine(const StatusLineControls& controls, BenchModel& model, QtLink& link);
  void start() { StatusRefresh.enable(); }
  void close() { StatusRefresh.disable(); }
  void refreshConnectionStatus();
  QtTimer StatusRefresh{250};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;  // a click on the connection

 private:
  void showLamp(ConnectionState state);
  bool pollingRuns() const;
  QString linkStatus(std::int64_t now) const;
  QString playbackStatus() const;  // a recording played back, in place of the link's state
  QString recordingStatus() const;

  const StatusLineControls& c_;
  BenchModel& m_;
  QtLink& link_;
};

}  // namespace dravo
