// The plot: three traces on their own axes, the threshold lines, the load regions as bands
// behind the traces, the marks and the cursor in front of them.
#pragma once

#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <functional>
#include <optional>

#include "window/chart_host.h"

namespace dravo {

class ChartView : public QChartView {
 public:
  explicit ChartView(QWidget* parent = nullptr);

  // Draws the last spanMs of the history.
  void draw(const ChartHistory& history, const ChartThresholds& thresholds, std::int64_t spanMs);
  // Called with the time under the mouse, or with nothing when it leaves the plot; again
  // after each draw, as the data under a still mouse scrolls on.
  void onCursor(std::function<void(std::optional<std::int64_t>)> f) { cursorMoved_ = std::move(f); }

 protected:
  void drawBackground(QPainter* painter, const QRectF& rect) override;
  void drawForeground(QPainter* painter, const QRectF& rect) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QLineSeries* addSeries(const QString& name, const QColor& colour, QValueAxis* axis, bool threshold);
  double sceneX(std::int64_t ms) const;
  void drawTraces(QPainter* painter, const QRectF& plot) const;
  void setThreshold(QLineSeries* line, double value, double fromS, double toS);
  void cursorFromPointer();

  QValueAxis* time_;
  QValueAxis* lambdaAxis_;
  QValueAxis* tpsAxis_;
  QValueAxis* positionAxis_;
  QLineSeries* lambda_;
  QLineSeries* tps_;
  QLineSeries* position_;
  QLineSeries* lambdaThreshold_;
  QLineSeries* tpsThresholds_[3];
  ChartHistory::Traces traces_;
  std::vector<RegionSpan> regions_;
  std::vector<ChartMark> marks_;
  std::optional<QPoint> pointer_;  // the mouse over the view
  std::optional<std::int64_t> cursorMs_;
  std::function<void(std::optional<std::int64_t>)> cursorMoved_;
};

// The band colour of a load region.
QColor regionColour(LoadRegion region);

}  // namespace dravo
