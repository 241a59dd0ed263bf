#include "window/pages/live_readout_view.h"

#include "core/registers/register_names.h"

namespace dravo {

namespace {
void moveLeft(QWidget* w, int left) { w->move(left, w->y()); }
}  // namespace

LiveReadoutView::LiveReadoutView(const ReadoutControls& controls, BenchModel& model)
    : c_(controls), image_(model.image) {
  connect(&model, &BenchModel::liveFrameShown, this, &LiveReadoutView::ShowLiveValues);
  connect(&model, &BenchModel::screenImageChanged, this, &LiveReadoutView::imageChanged);
  connect(&model, &BenchModel::linkStateRefreshed, this, &LiveReadoutView::setStale);
}

LoadRegion LiveReadoutView::region() const {
  return selectLoadRegion(image_.readoutImage(), live_.tps, image_.readoutTpsRising());
}

// A reading's value on both pages and its two gauges, coloured against its threshold.
void LiveReadoutView::showReading(int value, QLabel* label, QLineEdit* edit, BarGauge* box, BarGauge* readout,
                                  int threshold) {
  const QString text = QString::number(value);
  label->setText(text);
  edit->setText(text);
  for (BarGauge* gauge : {box, readout}) {
    gauge->setFillColour(gaugeFill(value, threshold));
    gauge->setProgress(value);  // clamped at the gauge's maximum (60 for lambda)
  }
}

void LiveReadoutView::ShowLiveValues(const LiveFrame& frame) {
  live_ = decodeLiveFrame(frame);
  const RegisterBlock& image = image_.readoutImage();
  c_.NapetiL->setText(QString::fromStdString(voltageText(live_.lambda)));
  c_.NapetiT->setText(QString::fromStdString(voltageText(live_.tps)));
  showReading(live_.lambda, c_.L2, c_.Lambda, c_.lambdaCG1, c_.LaAnalog, image[reg::HraNapLambda]);
  showReading(live_.tps, c_.L3, c_.TPS, c_.TPSCG, c_.TPSAnalog, image[reg::TPSVelky]);
  // The position has no gauge on the settings page and keeps its blue fill.
  const QString position = QString::number(live_.position);
  c_.L4->setText(position);
  c_.Poloha->setText(position);
  c_.PolohaAnalog->setProgress(live_.position);
  HighlightLoadRegion();
}

void LiveReadoutView::PlaceThresholdMarkers() {
  const ThresholdMarkers m = thresholdMarkers(image_.readoutImage());
  moveLeft(c_.HraniceLambda, m.HraniceLambda);
  moveLeft(c_.TPS1, m.TPS1);
  moveLeft(c_.TPS2, m.TPS2);
  moveLeft(c_.TPS3, m.TPS3);
  moveLeft(c_.HraniceLambdaL, m.HraniceLambdaL);
  moveLeft(c_.TPS1L, m.TPS1L);
  moveLeft(c_.TPS2L, m.TPS2L);
  moveLeft(c_.TPS3L, m.TPS3L);
}

// The position limits of the region the engine is in.
void LiveReadoutView::placePositionMarkers() {
  const RegisterBlock& image = image_.readoutImage();
  const LoadRegion now = region();
  moveLeft(c_.PolohaMax, positionMarkerLeft(image[regionDorMax(now)]));
  moveLeft(c_.PolohaMin, positionMarkerLeft(image[regionDorMin(now)]));
}

// The boxes and markers change only when the region does.
void LiveReadoutView::HighlightLoadRegion() {
  const LoadRegion now = region();
  if (highlighted_ == now) return;
  highlighted_ = now;
  placePositionMarkers();
  for (int i = 0; i < LoadRegionCount; ++i)
    switchControlColour(c_.regionBoxes[static_cast<std::size_t>(i)],
                        i == static_cast<int>(now) ? ColourRed : ColourRegionIdle);
}

void LiveReadoutView::imageChanged() {
  PlaceThresholdMarkers();
  HighlightLoadRegion();
  placePositionMarkers();  // the limits may have changed while the region has not
}

void LiveReadoutView::setStale(bool stale) {
  for (QWidget* w : c_.live()) w->setEnabled(!stale);
}

}  // namespace dravo
