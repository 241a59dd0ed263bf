/*
 * Draws a stretch of a ChartHistory as coloured bands, three traces, dashed threshold lines,
 * numbered marks and a cursor. draw() does the fetching: it copies the visible traces, regions and
 * marks into members, moves the axes and asks for a repaint, and the paint handlers work from
 * those members without touching the history. Bands go into the background pass, threshold lines
 * are chart series in between, and traces, marks and cursor go into the foreground pass. Mouse
 * events store the pointer's place, from which the cursor's time is worked out on a move and again
 * after a draw.
 */
#include "chart/chart_view.h"

#include <QMouseEvent>
#include <QtCharts/QLegendMarker>
#include <cmath>
#include <memory>

#include "chart/chart_messages.h"
#include "qt/qt_text.h"

namespace dravo {

namespace {

// The axis starts at 0, which drawTraces relies on when it scales by max() alone. It has no parent
// here: the chart takes ownership in addAxis.
QValueAxis* makeAxis(const QString& title, double max, const QColor& colour, double tickEvery) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setRange(0, max);
  axis->setTickType(QValueAxis::TicksDynamic);  // round values, whatever the range
  axis->setTickAnchor(0);
  axis->setTickInterval(tickEvery);
  axis->setLabelsColor(colour);
  axis->setTitleBrush(colour);
  return axis;
}

// A narrow-band probe gives up to about 1 V; a higher signal widens the axis in 0.6 V steps.
double lambdaAxisMax(const std::vector<ChartPoint>& points) {
  // The axis reaches at least 1.2. A peak of 1.3 gives 1.3 / 0.6 = 2.17, rounded up to 3 steps, so
  // 1.8; the 1e-9 keeps an exact multiple from gaining a step through a floating-point remainder.
  double max = 1.2;
  for (const ChartPoint& p : points) max = std::max(max, p.value);
  return std::ceil(max / 0.6 - 1e-9) * 0.6;
}

const QColor kLambda(0xC0, 0x39, 0x2B), kTps(0x24, 0x71, 0xA3), kPosition(0x6C, 0x34, 0x83);
}  // namespace

QColor regionColour(LoadRegion region) {
  // Indexed by the enum's value, so the colours stand in the order of LoadRegion, and region must
  // be below LoadRegionCount.
  static const QColor colours[LoadRegionCount] = {
      {0xD5, 0xF5, 0xE3}, {0xFC, 0xF3, 0xCF}, {0xFA, 0xE5, 0xD3}, {0xFA, 0xDB, 0xD8}};
  return colours[static_cast<int>(region)];
}

ChartView::ChartView(QWidget* parent) : QChartView(parent) {
  setObjectName(QStringLiteral("ChartPlot"));
  auto* c = new QChart;
  c->setBackgroundVisible(false);  // the view paints the region bands there
  c->legend()->setAlignment(Qt::AlignTop);
  time_ = makeAxis(text(ChartMsg::TimeAxis), 10, Qt::black, 1);
  // Ten equal parts in place of makeAxis's interval: a 10 s span gets a tick a second and a 10 min
  // span one a minute, where one-second ticks would come to 600.
  time_->setTickType(QValueAxis::TicksFixed);
  time_->setTickCount(11);
  time_->setLabelFormat(QStringLiteral("%.0f"));
  lambdaAxis_ = makeAxis(text(ChartMsg::LambdaAxis), 1.2, kLambda, 0.2);
  tpsAxis_ = makeAxis(text(ChartMsg::TpsAxis), 5.1, kTps, 1);
  positionAxis_ = makeAxis(text(ChartMsg::PositionAxis), 255, kPosition, 50);
  positionAxis_->setLabelFormat(QStringLiteral("%.0f"));
  tpsAxis_->setLabelFormat(QStringLiteral("%.1f"));
  c->addAxis(time_, Qt::AlignBottom);
  c->addAxis(lambdaAxis_, Qt::AlignLeft);
  c->addAxis(tpsAxis_, Qt::AlignRight);
  c->addAxis(positionAxis_, Qt::AlignRight);
  // The view made a chart of its own, which setChart releases and nothing deletes.
  std::unique_ptr<QChart> madeByTheView(chart());
  // From here on chart() is the new chart. addSeries works through chart() and attaches axes, so
  // it has to follow both this call and the addAxis calls.
  setChart(c);
  lambda_ = addSeries(QStringLiteral("lambda"), kLambda, lambdaAxis_, false);
  tps_ = addSeries(QStringLiteral("TPS"), kTps, tpsAxis_, false);
  position_ = addSeries(text(ChartMsg::PositionAxis), kPosition, positionAxis_, false);
  lambdaThreshold_ = addSeries(text(ChartMsg::Threshold), kLambda, lambdaAxis_, true);
  for (QLineSeries*& line : tpsThresholds_) line = addSeries(text(ChartMsg::Threshold), kTps, tpsAxis_, true);
  setRenderHint(QPainter::Antialiasing, false);  // thousands of segments a refresh
  // Moves are then reported without a button held down, so the cursor follows a plain hover.
  setMouseTracking(true);
  setMinimumSize(480, 280);
}

QLineSeries* ChartView::addSeries(const QString& name, const QColor& colour, QValueAxis* axis,
                                  bool threshold) {
  auto* series = new QLineSeries;
  series->setName(name);
  QPen pen(colour, 1);  // one pixel: the raster engine's fast path, several times cheaper than two
  if (threshold) pen.setStyle(Qt::DashLine);
  series->setPen(pen);
  series->setUseOpenGL(false);
  chart()->addSeries(series);
  series->attachAxis(time_);
  series->attachAxis(axis);
  // The threshold lines share one caption and would fill the legend with repeats. The markers
  // exist only once the series is in the chart.
  if (threshold)
    for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
  return series;
}

void ChartView::setThreshold(QLineSeries* line, double value, double fromS, double toS) {
  // Two points make a level line across the window; replace() drops the former pair, so repeated
  // draws do not pile up points.
  line->replace(QList<QPointF>{{fromS, value}, {toS, value}});
}

void ChartView::draw(const ChartHistory& history, const ChartThresholds& thresholds, std::int64_t spanMs) {
  // A history shorter than the span is shown from 0 and fills from the left: with a 10 s span, a
  // lastMs of 4000 gives 0 to 10 s, and one of 25000 gives 15 to 25 s.
  const std::int64_t to = std::max(history.lastMs(), spanMs);
  const std::int64_t from = to - spanMs;
  // The pixel width tells the history how finely to resolve the traces. At least one column is
  // asked for, as the plot area can be empty before the first layout.
  const int columns = std::max(1, static_cast<int>(chart()->plotArea().width()));
  traces_ = history.traces(from, to, columns);
  // Taken from the visible points, so the axis shrinks back once a high peak has scrolled out.
  lambdaAxis_->setMax(lambdaAxisMax(traces_[int(ChartTrace::Lambda)]));
  const double fromS = from / 1000.0, toS = to / 1000.0;
  time_->setRange(fromS, toS);
  setThreshold(lambdaThreshold_, thresholds.lambdaV, fromS, toS);
  for (int i = 0; i < 3; ++i) setThreshold(tpsThresholds_[i], thresholds.tpsV[i], fromS, toS);
  regions_ = history.regions(from, to);
  marks_.clear();
  for (const ChartMark& m : history.marks())
    if (m.ms >= from && m.ms <= to) marks_.push_back(m);
  if (pointer_) return cursorFromPointer();  // the readout says what is under the mouse now
  viewport()->update();
}

double ChartView::sceneX(std::int64_t ms) const {
  // lambda_ merely names the axes to map by. The series share time_, so another would give the
  // same x, and the value 0 affects y alone.
  return chart()->mapToScene(chart()->mapToPosition({ms / 1000.0, 0}, lambda_)).x();
}

void ChartView::drawBackground(QPainter* painter, const QRectF& rect) {
  painter->fillRect(rect, Qt::white);
  const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
  for (const RegionSpan& span : regions_) {
    // A span can begin before the window or end after it, so it is cut at the plot's edges; one
    // wholly outside ends up with right not above left and is skipped.
    const double left = std::max(plot.left(), sceneX(span.fromMs));
    const double right = std::min(plot.right(), sceneX(span.toMs));
    if (right > left)
      painter->fillRect(QRectF(left, plot.top(), right - left, plot.height()), regionColour(span.region));
  }
}

// The traces are drawn here, not by their series: a series strokes its whole path again for
// hit-testing at every change, which costs several times the drawing itself (chart_bench).
// The series stay for the legend and the axes.
void ChartView::drawTraces(QPainter* painter, const QRectF& plot) const {
  const double fromMs = time_->min() * 1000, msWide = (time_->max() - time_->min()) * 1000;
  if (msWide <= 0) return;
  const QValueAxis* axes[ChartTraceCount] = {lambdaAxis_, tpsAxis_, positionAxis_};
  const QLineSeries* series[ChartTraceCount] = {lambda_, tps_, position_};
  painter->save();
  // Keeps points beyond the time window or above an axis's maximum from running over the labels
  // and the legend.
  painter->setClipRect(plot);
  QPolygonF line;
  for (int t = 0; t < ChartTraceCount; ++t) {
    // Pixels per millisecond and per unit of value. A plot 800 pixels wide over 10 s gives 0.08,
    // so a point 5000 ms in lands 400 pixels from the left. The value is subtracted from the
    // bottom because scene y grows downwards.
    const double xScale = plot.width() / msWide, yScale = plot.height() / axes[t]->max();
    line.clear();
    line.reserve(static_cast<qsizetype>(traces_[t].size()));
    for (const ChartPoint& p : traces_[t])
      line.append({plot.left() + (p.ms - fromMs) * xScale, plot.bottom() - p.value * yScale});
    painter->setPen(QPen(series[t]->pen().color(), 0));  // cosmetic, one pixel
    painter->drawPolyline(line);
  }
  painter->restore();
}

void ChartView::drawForeground(QPainter* painter, const QRectF& rect) {
  QChartView::drawForeground(painter, rect);
  const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
  drawTraces(painter, plot);
  painter->setPen(QPen(Qt::black, 1, Qt::DashDotLine));
  for (const ChartMark& mark : marks_) {
    const double x = sceneX(mark.ms);
    painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter->drawText(QPointF(x + 3, plot.top() + 12), QString::number(mark.number));
  }
  if (cursorMs_) {
    painter->setPen(QPen(Qt::darkGray, 1));
    const double x = sceneX(*cursorMs_);
    if (x >= plot.left() && x <= plot.right())
      painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  }
}

void ChartView::cursorFromPointer() {
  // From viewport to scene to chart coordinates, in which plotArea() and mapToValue() work. The
  // axis counts seconds, the cursor milliseconds.
  const QPointF inChart = pointer_ ? chart()->mapFromScene(mapToScene(*pointer_)) : QPointF();
  if (pointer_ && chart()->plotArea().contains(inChart))
    cursorMs_ = static_cast<std::int64_t>(chart()->mapToValue(inChart, lambda_).x() * 1000.0);
  else
    cursorMs_.reset();
  // Called without a time too, so that the listener can clear its readout.
  if (cursorMoved_) cursorMoved_(cursorMs_);
  viewport()->update();
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
  QChartView::mouseMoveEvent(event);
  pointer_ = event->position().toPoint();
  cursorFromPointer();
}

void ChartView::leaveEvent(QEvent* event) {
  QChartView::leaveEvent(event);
  // Forgetting the pointer also stops later draws from bringing the cursor back.
  pointer_.reset();
  cursorFromPointer();
}

}  // namespace dravo
