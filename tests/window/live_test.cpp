#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/live/live_readout.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {
// A pixel as the window's colours are written: 0x00BBGGRR.
std::uint32_t windowsColourOf(const QColor& c) {
  return static_cast<std::uint32_t>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

class LiveReadout : public WindowTest {
 protected:
  void SetUp() override { start(); }
};

TEST_F(LiveReadout, AFrameFillsTextsGaugesAndColours) {
  c<QLineEdit>("HraNapLambda")->setText("30");
  c<SpinEdit>("TPSVelky")->setValue(100);
  // Both voltages are 0.02 V a step: 30 gives 0.60 V and 100 gives 2.00 V.
  live(100, 30, 77);
  EXPECT_EQ(c<QLabel>("L2")->text(), "30");
  EXPECT_EQ(c<QLineEdit>("Lambda")->text(), "30");
  EXPECT_EQ(c<QLabel>("L3")->text(), "100");
  EXPECT_EQ(c<QLineEdit>("TPS")->text(), "100");
  EXPECT_EQ(c<QLabel>("L4")->text(), "77");
  EXPECT_EQ(c<QLineEdit>("Poloha")->text(), "77");
  EXPECT_EQ(c<QLabel>("NapetiL")->text(), "0.60 V");
  EXPECT_EQ(c<QLabel>("NapetiT")->text(), "2.00 V");
  // At the threshold: green; one above: red.
  EXPECT_EQ(c<BarGauge>("LaAnalog")->fillColour(), ColourGreen);
  EXPECT_EQ(c<BarGauge>("TPSCG")->fillColour(), ColourGreen);
  live(101, 31, 77);
  EXPECT_EQ(c<BarGauge>("lambdaCG1")->fillColour(), ColourRed);
  EXPECT_EQ(c<BarGauge>("LaAnalog")->fillColour(), ColourRed);
  EXPECT_EQ(c<BarGauge>("TPSAnalog")->fillColour(), ColourRed);
  EXPECT_EQ(c<BarGauge>("PolohaAnalog")->progress(), 77);
  // Colour numbers hold blue in the high byte, so 0xFF0000 is blue.
  EXPECT_EQ(c<BarGauge>("PolohaAnalog")->fillColour(), 0xFF0000u);  // stays blue
  // Above 60 the lambda gauges are full while the voltage goes on rising.
  live(0, 200, 0);
  EXPECT_EQ(c<BarGauge>("LaAnalog")->progress(), 60);
  EXPECT_EQ(c<BarGauge>("lambdaCG1")->progress(), 60);
  EXPECT_EQ(c<QLabel>("NapetiL")->text(), "4.00 V");
}

TEST_F(LiveReadout, ADamagedFrameChangesNothing) {
  live(10, 20, 30);
  w->parts().link.ObeznikTimer();
  port.feed({0x02, 99, 99, 99, 0});  // five bytes only
  w->parts().link.CP1RxChar();
  w->parts().link.ReplyTimeoutTimer();  // the sixth never comes: the time-out ends the frame
  EXPECT_EQ(c<QLabel>("L3")->text(), "10");
  EXPECT_EQ(w->parts().model.engine.pendingReply(), PendingReply::AwaitLive);
  live(11, 20, 30);  // the next poll is read from its first byte
  EXPECT_EQ(c<QLabel>("L3")->text(), "11");
}

TEST_F(LiveReadout, RegionFollowsTpsAndMovesPositionMarkersOnlyOnChange) {
  auto& image = w->parts().model.image.block();
  image[reg::MalyDorMax] = 128;
  image[reg::MalyDorMin] = 64;
  c<SpinEdit>("TPSVelky")->setValue(150);
  c<SpinEdit>("TPSMaly")->setValue(100);
  c<SpinEdit>("TPSVol")->setValue(50);
  live(60, 0, 0);
  EXPECT_EQ(colourOf("GroupBox10"), ColourRed);
  EXPECT_EQ(colourOf("GroupBox2"), 0x80FF00u);
  EXPECT_EQ(leftOf("PolohaMax"), 310);
  EXPECT_EQ(leftOf("PolohaMin"), 160);
  image[reg::MalyDorMax] = 255;  // edited in between: the markers stay
  live(70, 0, 0);
  EXPECT_EQ(leftOf("PolohaMax"), 310);
  live(151, 0, 0);
  EXPECT_EQ(colourOf("GroupBox12"), ColourRed);
  EXPECT_EQ(colourOf("GroupBox10"), 0x80FF00u);
}

// The style keeps its pictures of a control by the control's palette, so a palette made anew
// for the controls of a region box at each change of region would add pictures for as long as
// the engine runs (at 100 frames a second, megabytes an hour). The field of a spin edit still
// shows its box's colour.
TEST_F(LiveReadout, AChangeOfRegionLeavesThePalettesOfTheControlsInTheBoxes) {
  c<SpinEdit>("TPSVelky")->setValue(150);
  c<SpinEdit>("TPSMaly")->setValue(100);
  c<SpinEdit>("TPSVol")->setValue(50);
  live(60, 0, 0);
  auto* spin = c<SpinEdit>("MalyDorMax");
  const qint64 spinPalette = spin->palette().cacheKey();
  const qint64 buttonPalette = c<QPushButton>("Button11")->palette().cacheKey();
  for (int i = 0; i < 5; ++i) live(10, 0, 0), live(60, 0, 0);
  EXPECT_EQ(colourOf("GroupBox10"), ColourRed);
  EXPECT_EQ(spin->palette().cacheKey(), spinPalette);
  EXPECT_EQ(c<QPushButton>("Button11")->palette().cacheKey(), buttonPalette);
  const auto field = [&] {  // the commonest colour of the field, whatever digits it holds
    c<QTabWidget>("PageControl1")->setCurrentIndex(0);
    const QImage shot = w->grab(QRect(spin->mapTo(w.get(), QPoint(0, 0)), spin->size())).toImage();
    std::map<std::uint32_t, int> seen;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width() / 2; ++x) ++seen[windowsColourOf(shot.pixelColor(x, y))];
    return std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  };
  const auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) return false;
    return true;
  };
  EXPECT_PRED2(near, field(), ColourRed);
  live(10, 0, 0);
  EXPECT_PRED2(near, field(), ColourRegionIdle);
}

TEST_F(LiveReadout, FallingDirectionFromAReceivedBlock) {
  auto b = block();
  b[reg::TPSST] = 0x00;  // falling
  b[reg::TPSVol] = 200;
  b[reg::TPSMaly] = 150;
  b[reg::TPSVelky] = 100;
  readBlock(b);
  EXPECT_FALSE(w->parts().model.image.tpsRising());
  live(199, 0, 0);
  EXPECT_EQ(colourOf("GroupBox10"), ColourRed);
  live(99, 0, 0);
  EXPECT_EQ(colourOf("GroupBox12"), ColourRed);
  EXPECT_EQ(c<BarGauge>("TPSCG")->fillColour(), ColourGreen);  // 99 is not above 100
}

TEST_F(LiveReadout, ThresholdMarkersFollowTheirEdits) {
  c<SpinEdit>("TPSVol")->setValue(128);
  EXPECT_EQ(leftOf("TPS1"), 310);
  EXPECT_EQ(leftOf("TPS1L"), 175);
  c<SpinEdit>("TPSMaly")->setValue(255);
  EXPECT_EQ(leftOf("TPS2"), 607);
  EXPECT_EQ(leftOf("TPS2L"), 224);
  c<QLineEdit>("HraNapLambda")->setText("30");
  EXPECT_EQ(leftOf("HraniceLambda"), 310);
  EXPECT_EQ(leftOf("HraniceLambdaL"), 175);
  c<QLineEdit>("HraNapLambda")->setText("255");
  // 10 a step from 10 on, without the stop at 60 that the gauges have.
  EXPECT_EQ(leftOf("HraniceLambda"), 2560);
}

}  // namespace
}  // namespace dravo::testing
