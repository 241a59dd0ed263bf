/*
 * Checks the path from a six-byte live frame to what the screen shows: readings, voltage text,
 * gauge colour, the load region and the pixel positions of the markers. The region is chosen by
 * comparing a reading with three thresholds, in a direction that depends on whether the sensor
 * value rises or falls with load. Marker positions come from the same thresholds, held in the
 * register image. The functions keep no state between calls.
 */
#include "core/live/live_readout.h"

#include <gtest/gtest.h>

#include <array>

namespace dravo {
namespace {

TEST(LiveReadout, FrameDecodesIntoItsReadings) {
  struct Case {
    std::array<std::uint8_t, 6> frame;
    int tps, lambda, position, code;
  };
  // The code byte comes through whole: 0x87 keeps its top bit.
  const Case cases[] = {{{0x02, 10, 20, 30, 0, 0x03}, 10, 20, 30, 0},
                        {{0x02, 255, 0, 128, 0x87, 0x03}, 255, 0, 128, 0x87},
                        {{0x02, 0, 255, 0, 7, 0x03}, 0, 255, 0, 7}};
  for (const auto& c : cases) {
    const LiveReadings r = decodeLiveFrame(c.frame);
    EXPECT_EQ(r.tps, c.tps);
    EXPECT_EQ(r.lambda, c.lambda);
    EXPECT_EQ(r.position, c.position);
    EXPECT_EQ(r.emulationCode, c.code);
  }
}

TEST(LiveReadout, VoltageText) {
  struct Case {
    int reading;
    const char* text;
  };
  // One step is 0.02 V, so 45 reads 0.90 V and a full byte 5.10 V.
  for (auto c :
       {Case{0, "0.00 V"}, Case{45, "0.90 V"}, Case{50, "1.00 V"}, Case{255, "5.10 V"}, Case{1, "0.02 V"}})
    EXPECT_EQ(voltageText(c.reading), c.text);
}

TEST(LiveReadout, GaugeIsGreenUpToTheThresholdAndRedAbove) {
  EXPECT_EQ(gaugeFill(30, 30), ColourGreen);
  EXPECT_EQ(gaugeFill(31, 30), ColourRed);
  EXPECT_EQ(gaugeFill(200, 200), ColourGreen);
  EXPECT_EQ(gaugeFill(255, 60), ColourRed);
}

TEST(LiveReadout, RegionRisingAndFalling) {
  using R = LoadRegion;
  struct Case {
    int t;
    bool rising;
    int vol, maly, velky;
    R region;
  };
  // Rising tests T <= vol, maly, velky in that order, and falling tests T >= each. A reading equal
  // to a threshold therefore belongs to the earlier region, and one that passes no test is
  // Maximum.
  const Case cases[] = {
      {50, true, 50, 100, 150, R::Idle},
      {51, true, 50, 100, 150, R::SmallLoad},
      {100, true, 50, 100, 150, R::SmallLoad},
      {101, true, 50, 100, 150, R::LargeLoad},
      {150, true, 50, 100, 150, R::LargeLoad},
      {151, true, 50, 100, 150, R::Maximum},
      {200, false, 200, 150, 100, R::Idle},
      {199, false, 200, 150, 100, R::SmallLoad},
      {150, false, 200, 150, 100, R::SmallLoad},
      {149, false, 200, 150, 100, R::LargeLoad},
      {100, false, 200, 150, 100, R::LargeLoad},
      {99, false, 200, 150, 100, R::Maximum},
      // Out of order: the first matching row wins.
      {120, true, 100, 50, 150, R::LargeLoad},
      {250, true, 100, 200, 50, R::Maximum},
      {60, false, 50, 100, 20, R::Idle},
      {30, false, 50, 100, 20, R::LargeLoad},
  };
  for (const auto& c : cases)
    EXPECT_EQ(selectLoadRegion(c.t, c.rising, c.vol, c.maly, c.velky), c.region)
        << "T=" << c.t << " rising=" << c.rising;
  // With thresholds at the end of the byte range the first test holds for every reading, so the
  // other regions cannot be reached.
  for (int t = 0; t <= 255; ++t) {
    EXPECT_EQ(selectLoadRegion(t, true, 255, 255, 255), R::Idle);
    EXPECT_EQ(selectLoadRegion(t, false, 0, 0, 0), R::Idle);
  }
}

TEST(LiveReadout, MarkerPositions) {
  RegisterBlock image;
  image[reg::TPSVol] = 128;
  image[reg::TPSMaly] = 255;
  image[reg::TPSVelky] = 0;
  image[reg::HraNapLambda] = 30;
  auto m = thresholdMarkers(image);
  // Throttle markers lie at 10 + v * 600 / 256 and their labels at 125 + v * 100 / 256, rounded
  // down: 255 gives 607 and 224.
  EXPECT_EQ(m.TPS1, 310);
  EXPECT_EQ(m.TPS1L, 175);
  EXPECT_EQ(m.TPS2, 607);
  EXPECT_EQ(m.TPS2L, 224);
  EXPECT_EQ(m.TPS3, 10);
  EXPECT_EQ(m.TPS3L, 125);
  // The lambda gauge spans 60 steps over the same 600 pixels, ten pixels a step, so 30 lands where
  // 128 does on the throttle scale.
  EXPECT_EQ(m.HraniceLambda, 310);
  EXPECT_EQ(m.HraniceLambdaL, 175);
  image[reg::HraNapLambda] = 255;
  m = thresholdMarkers(image);
  EXPECT_EQ(m.HraniceLambda, 2560);  // beyond the gauge: not limited
  EXPECT_EQ(m.HraniceLambdaL, 550);
  EXPECT_EQ(positionMarkerLeft(0), 10);
  EXPECT_EQ(positionMarkerLeft(128), 310);
  EXPECT_EQ(regionDorMax(LoadRegion::LargeLoad), reg::VelkyDorMax);
  EXPECT_EQ(regionDorMin(LoadRegion::Maximum), reg::MaxDorMin);
}

}  // namespace
}  // namespace dravo
