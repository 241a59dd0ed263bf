// The live readout on the window: texts, gauges, markers and the region boxes.
#include "app/main_window.h"
#include "live/live_readout.h"

namespace dravo {

namespace {
// Only x changes; the height the layout gave the widget stays.
void moveLeft(QWidget* w, int left) { w->move(left, w->y()); }
// Indexed by the numeric value of LoadRegion, so the order here must follow that enum.
const char* const kRegionBoxes[LoadRegionCount] = {"GroupBox2", "GroupBox10", "GroupBox11", "GroupBox12"};
}  // namespace

// Takes elements 1 to 3 of the frame into LiveTPS, LiveLambda and LivePosition, then redraws from
// these fields. They are set first because HighlightLoadRegion() reads LiveTPS from the form, not
// from the frame.
void Form2::ShowLiveValues(const LiveFrame& frame) {
  LiveLambda = frame[2];
  LiveTPS = frame[1];
  LivePosition = frame[3];
  control<QLabel>("NapetiL")->setText(QString::fromStdString(voltageText(LiveLambda)));
  control<QLabel>("NapetiT")->setText(QString::fromStdString(voltageText(LiveTPS)));

  auto* lambdaCG1 = control<BarGauge>("lambdaCG1");
  auto* LaAnalog = control<BarGauge>("LaAnalog");
  const QString lambda = QString::number(LiveLambda);
  control<QLabel>("L2")->setText(lambda);
  control<QLineEdit>("Lambda")->setText(lambda);
  // The colour depends on the reading together with a value from the register block, so a changed
  // register shows with the next frame.
  const std::uint32_t lambdaFill = gaugeFill(LiveLambda, RegisterBlock_[reg::HraNapLambda]);
  lambdaCG1->setFillColour(lambdaFill);
  LaAnalog->setFillColour(lambdaFill);
  lambdaCG1->setProgress(LiveLambda);  // the gauges clamp at their maximum of 60
  LaAnalog->setProgress(LiveLambda);

  auto* TPSCG = control<BarGauge>("TPSCG");
  auto* TPSAnalog = control<BarGauge>("TPSAnalog");
  const QString tps = QString::number(LiveTPS);
  control<QLabel>("L3")->setText(tps);
  control<QLineEdit>("TPS")->setText(tps);
  const std::uint32_t tpsFill = gaugeFill(LiveTPS, RegisterBlock_[reg::TPSVelky]);
  TPSCG->setFillColour(tpsFill);
  TPSAnalog->setFillColour(tpsFill);
  TPSCG->setProgress(LiveTPS);
  TPSAnalog->setProgress(LiveTPS);

  const QString position = QString::number(LivePosition);
  control<QLabel>("L4")->setText(position);
  control<QLineEdit>("Poloha")->setText(position);
  control<BarGauge>("PolohaAnalog")->setProgress(LivePosition);

  HighlightLoadRegion();
}

// Works out all the marker positions from the register block in one go. Nothing here follows the
// registers by itself: call it again after they change.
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

// Works from stored state, the registers, LiveTPS and TPSRising, so these must be current before
// the call.
void Form2::HighlightLoadRegion() {
  const LoadRegion region = selectLoadRegion(RegisterBlock_, LiveTPS, TPSRising);
  const int index = static_cast<int>(region);
  // The region highlighted last: nothing changes, the position markers stay.
  if (controlColour(control(kRegionBoxes[index])) == ColourRed) return;
  // The limit registers depend on the region, so regionDorMax() and regionDorMin() look up which
  // two to show.
  moveLeft(control("PolohaMax"), positionMarkerLeft(RegisterBlock_[regionDorMax(region)]));
  moveLeft(control("PolohaMin"), positionMarkerLeft(RegisterBlock_[regionDorMin(region)]));
  // Every box is repainted, so the one left red by the earlier region goes idle. The red box is
  // itself the record of the current region that the check above reads next time.
  for (int i = 0; i < LoadRegionCount; ++i)
    setControlColour(control(kRegionBoxes[i]), i == index ? ColourRed : ColourRegionIdle);
}

}  // namespace dravo
