#include "window/pages/live_readout_view.h"

#include "core/registers/register_names.h"

namespace dravo {

void showReadingOn(int reading, int threshold, BarGauge* gauge) {
  gauge->setFillColour(gaugeFill(reading, threshold));
  gauge->setProgress(reading);  // clamped at the gauge's maximum (60 for lambda)
}

LiveReadoutView::LiveReadoutView(const ReadoutControls& controls, BenchModel& model)
    : c_(controls), image_(model.image) {
  connect(&model.live, &LiveShown::frameShown, this, &LiveReadoutView::ShowLiveValues);
  connect(&model, &BenchModel::screenImageChanged, this, &LiveReadoutView::imageChanged);
  connect(&model.live, &LiveShown::refreshed, this, &LiveReadoutView::setStale);
}

LoadRegion LiveReadoutView::region() const {
  return selectLoadRegion(image_.readoutImage(), live_.tps, image_.readoutTpsRising());
}

void LiveReadoutView::ShowLiveValues(const LiveFrame& frame) {
  live_ = decodeLiveFrame(frame);
  const RegisterBlock& image = image_.readoutImage();
  c_.Lambda->setText(QString::number(live_.lambda));
  c_.TPS->setText(QString::number(live_.tps));
  c_.Poloha->setText(QString::number(live_.position));  // no gauge on this page
  showReadingOn(live_.lambda, image[reg::HraNapLambda], c_.lambdaCG1);
  showReadingOn(live_.tps, image[reg::TPSVelky], c_.TPSCG);
  HighlightLoadRegion();
}

void LiveReadoutView::PlaceThresholdMarkers() {
  const ThresholdMarkers m = thresholdMarkers(image_.readoutImage());
  moveLeft(c_.HraniceLambdaL, m.HraniceLambdaL);
  moveLeft(c_.TPS1L, m.TPS1L);
  moveLeft(c_.TPS2L, m.TPS2L);
  moveLeft(c_.TPS3L, m.TPS3L);
}

// The boxes change only when the region does.
void LiveReadoutView::HighlightLoadRegion() {
  const LoadRegion now = region();
  if (highlighted_ == now) return;
  highlighted_ = now;
  for (int i = 0; i < LoadRegionCount; ++i)
    switchControlColour(c_.regionBoxes[static_cast<std::size_t>(i)],
                        i == static_cast<int>(now) ? ColourRed : ColourRegionIdle);
}

void LiveReadoutView::imageChanged() {
  PlaceThresholdMarkers();
  HighlightLoadRegion();
}

void LiveReadoutView::setStale(bool stale) {
  for (QWidget* w : c_.live()) w->setEnabled(!stale);
}

}  // namespace dravo
