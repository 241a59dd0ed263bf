// The live readout on the window: texts, gauges, markers and the region boxes.
#include "core/live/live_readout.h"
#include "window/main_window.h"

namespace dravo {

namespace {
void moveLeft(QWidget* w, int left) { w->move(left, w->y()); }
const char* const kRegionBoxes[LoadRegionCount] = {"GroupBox2", "GroupBox10", "GroupBox11", "GroupBox12"};
}  // namespace

void Form2::ShowLiveValues(const LiveFrame& frame) {
  Live = decodeLiveFrame(frame);
  control<QLabel>("NapetiL")->setText(QString::fromStdString(voltageText(Live.lambda)));
  control<QLabel>("NapetiT")->setText(QString::fromStdString(voltageText(Live.tps)));

  // A reading's value on both pages and its two gauges, coloured against its threshold.
  auto show = [this](int value, const char* label, const char* edit, const char* boxGauge,
                     const char* readoutGauge, int threshold) {
    const QString text = QString::number(value);
    control<QLabel>(label)->setText(text);
    control<QLineEdit>(edit)->setText(text);
    for (const char* name : {boxGauge, readoutGauge}) {
      auto* gauge = control<BarGauge>(name);
      gauge->setFillColour(gaugeFill(value, threshold));
      gauge->setProgress(value);  // clamped at the gauge's maximum (60 for lambda)
    }
  };
  show(Live.lambda, "L2", "Lambda", "lambdaCG1", "LaAnalog", RegisterBlock_[reg::HraNapLambda]);
  show(Live.tps, "L3", "TPS", "TPSCG", "TPSAnalog", RegisterBlock_[reg::TPSVelky]);

  // The position has no gauge on the settings page and keeps its blue fill.
  const QString position = QString::number(Live.position);
  control<QLabel>("L4")->setText(position);
  control<QLineEdit>("Poloha")->setText(position);
  control<BarGauge>("PolohaAnalog")->setProgress(Live.position);

  HighlightLoadRegion();
}

void Form2::PlaceThresholdMarkers() {
  const ThresholdMarkers m = thresholdMarkers(RegisterBlock_);
  moveLeft(control("HraniceLambda"), m.HraniceLambda);
  moveLeft(control("TPS1"), m.TPS1);
  moveLeft(control("TPS2"), m.TPS2);
  moveLeft(control("TPS3"), m.TPS3);
  moveLeft(control("HraniceLambdaL"), m.HraniceLambdaL);
  moveLeft(control("TPS1L"), m.TPS1L);
  moveLeft(control("TPS2L"), m.TPS2L);
  moveLeft(control("TPS3L"), m.TPS3L);
}

// The position limits of the region the engine is in; placed again after every new image,
// whose limits may have changed while the region has not.
void Form2::placePositionMarkers() {
  const LoadRegion region = selectLoadRegion(RegisterBlock_, Live.tps, TPSRising);
  moveLeft(control("PolohaMax"), positionMarkerLeft(RegisterBlock_[regionDorMax(region)]));
  moveLeft(control("PolohaMin"), positionMarkerLeft(RegisterBlock_[regionDorMin(region)]));
}

void Form2::HighlightLoadRegion() {
  const LoadRegion region = selectLoadRegion(RegisterBlock_, Live.tps, TPSRising);
  const int index = static_cast<int>(region);
  // The region highlighted last: nothing changes, the position markers stay.
  if (controlColour(control(kRegionBoxes[index])) == ColourRed) return;
  placePositionMarkers();
  for (int i = 0; i < LoadRegionCount; ++i)
    setControlColour(control(kRegionBoxes[i]), i == index ? ColourRed : ColourRegionIdle);
}

}  // namespace dravo
