/*
 * Turns live frame bytes and register limits into what a readout displays: text, colours, pixel
 * positions and a load region. The functions keep no state between calls. The region from
 * selectLoadRegion then serves as an index, both for the caption and for the position limit
 * registers.
 */
#include "core/live/live_readout.h"

#include <cstdio>

#include "core/registers/register_names.h"

namespace dravo {

// The frame must hold at least five bytes; span indexing does not check.
LiveReadings decodeLiveFrame(std::span<const std::uint8_t> frame) {
  return {frame[1], frame[2], frame[3], frame[4]};
}

const char* loadRegionCaption(LoadRegion region) { return regionCaption(static_cast<int>(region)); }

std::string voltageText(int reading) {
  // A reading is a whole number of 0.02 V steps: print hundredths exactly, no float rounding.
  const int hundredths = reading * 2;
  char text[32];
  // %02d keeps the leading zero: reading 51 is 102 hundredths and prints "1.02 V".
  std::snprintf(text, sizeof text, "%d.%02d V", hundredths / 100, hundredths % 100);
  return text;
}

std::uint32_t gaugeFill(int reading, int threshold) { return reading > threshold ? ColourRed : ColourGreen; }

// Rising expects vol < maly < velky, falling the reverse. A reading equal to a threshold belongs
// to the lighter region both ways.
LoadRegion selectLoadRegion(int t, bool rising, int vol, int maly, int velky) {
  if (rising) {
    if (t <= vol) return LoadRegion::Idle;
    if (vol < t && t <= maly) return LoadRegion::SmallLoad;
    if (maly < t && t <= velky) return LoadRegion::LargeLoad;
    return LoadRegion::Maximum;  // T > velky: the only row left
  }
  if (t >= vol) return LoadRegion::Idle;
  if (maly <= t && t < vol) return LoadRegion::SmallLoad;
  if (velky <= t && t < maly) return LoadRegion::LargeLoad;
  return LoadRegion::Maximum;
}

LoadRegion selectLoadRegion(const RegisterBlock& image, int tps, bool tpsRising) {
  return selectLoadRegion(tps, tpsRising, image[reg::TPSVol], image[reg::TPSMaly], image[reg::TPSVelky]);
}

// Limits lie in pairs in region order: LargeLoad gives 21 + 2 * 2 = 25, VelkyDorMax.
int regionDorMax(LoadRegion region) { return reg::VolDorMax + 2 * static_cast<int>(region); }
int regionDorMin(LoadRegion region) { return reg::VolDorMin + 2 * static_cast<int>(region); }

ThresholdMarkers thresholdMarkers(const RegisterBlock& image) {
  const int lambda = image[reg::HraNapLambda];
  const int vol = image[reg::TPSVol], maly = image[reg::TPSMaly], velky = image[reg::TPSVelky];
  // Multiplying before dividing keeps the precision: a threshold of 128 lands at 310 and 175.
  return {lambda * 10 + 10,        vol * 600 / 256 + 10,  maly * 600 / 256 + 10,  velky * 600 / 256 + 10,
          lambda * 100 / 60 + 125, vol * 100 / 256 + 125, maly * 100 / 256 + 125, velky * 100 / 256 + 125};
}

int positionMarkerLeft(int position) { return position * 600 / 256 + 10; }

}  // namespace dravo
