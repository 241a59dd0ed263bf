// The chart window (Ctrl+G), from its module on first use: the charts library is loaded only
// then. It meets the window through ChartHost only, whose parts are the recording's, the
// playback's and the model's own.
#pragma once

#include <QObject>
#include <QWidget>

#include "window/chart_host.h"
#include "window/parts/bench_model.h"

namespace dravo {

class ChartOpening : public QObject {
 public:
  ChartOpening(BenchModel& model, ChartHost host, QWidget& window);
  ~ChartOpening() override;
  void ChartClick();
  QWidget* chartWindow() const { return chartWindow_; }
  void close();  // the chart window remembers its place

 private:
  BenchModel& m_;
  ChartHost host_;
  QWidget& window_;
  QWidget* chartWindow_ = nullptr;
};

}  // namespace dravo
