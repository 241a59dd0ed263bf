#include "window/pages/readout_page.h"

#include "core/registers/register_names.h"
#include "window/pages/live_readout_view.h"

namespace dravo {

ReadoutPage::ReadoutPage(const ReadoutPageControls& controls, BenchModel& model)
    : c_(controls), image_(model.image) {
  connect(&model.live, &LiveShown::frameShown, this, &ReadoutPage::showLiveValues);
  connect(&model, &BenchModel::screenImageChanged, this, &ReadoutPage::placeMarkers);
  connect(&model.live, &LiveShown::refreshed, this, &ReadoutPage::setStale);
  if (model.live.frame()) showLiveValues(*model.live.frame());
  placeMarkers();
  setStale(model.live.stale());
}

void ReadoutPage::showLiveValues(const LiveFrame& frame) {
  live_ = decodeLiveFrame(frame);
  const RegisterBlock& image = image_.readoutImage();
  c_.NapetiL->setText(QString::fromStdString(voltageText(live_.lambda)));
  c_.NapetiT->setText(QString::fromStdString(voltageText(live_.tps)));
  c_.L2->setText(QString::number(live_.lambda));
  c_.L3->setText(QString::number(live_.tps));
  c_.L4->setText(QString::number(live_.position));
  showReadingOn(live_.lambda, image[reg::HraNapLambda], c_.LaAnalog);
  showReadingOn(live_.tps, image[reg::TPSVelky], c_.TPSAnalog);
  c_.PolohaAnalog->setProgress(live_.position);  // no threshold: it keeps its blue fill
  const LoadRegion now = selectLoadRegion(image, live_.tps, image_.readoutTpsRising());
  if (marked_ != now) placePositionMarkers(now);  // else they stay: the image moves them itself
}

void ReadoutPage::placeMarkers() {
  const RegisterBlock& image = image_.readoutImage();
  const ThresholdMarkers m = thresholdMarkers(image);
  moveLeft(c_.HraniceLambda, m.HraniceLambda);
  moveLeft(c_.TPS1, m.TPS1);
  moveLeft(c_.TPS2, m.TPS2);
  moveLeft(c_.TPS3, m.TPS3);
  placePositionMarkers(selectLoadRegion(image, live_.tps, image_.readoutTpsRising()));
}

void ReadoutPage::placePositionMarkers(LoadRegion region) {
  marked_ = region;
  const RegisterBlock& image = image_.readoutImage();
  moveLeft(c_.PolohaMax, positionMarkerLeft(image[regionDorMax(region)]));
  moveLeft(c_.PolohaMin, positionMarkerLeft(image[regionDorMin(region)]));
}

void ReadoutPage::setStale(bool stale) {
  for (QWidget* w : c_.live()) w->setEnabled(!stale);
}

}  // namespace dravo
