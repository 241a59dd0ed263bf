// Arithmetic of the live readout: voltages, gauge colours, marker positions and the load region.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/registers/register_block.h"

namespace dravo {

// Windows colour values 0x00BBGGRR.
inline constexpr std::uint32_t ColourRed = 0x0000FF;
inline constexpr std::uint32_t ColourGreen = 0x008000;
inline constexpr std::uint32_t ColourRegionIdle = 0x80FF00;  // spring green

enum class LoadRegion { Idle = 0, SmallLoad = 1, LargeLoad = 2, Maximum = 3 };
inline constexpr int LoadRegionCount = 4;

// The three readings of a live frame and the emulation code that travels with them.
struct LiveReadings {
  int tps = 0;                     // byte 1
  int lambda = 0;                  // byte 2
  int position = 0;                // byte 3, the stepper motor
  std::uint8_t emulationCode = 0;  // byte 4
};
LiveReadings decodeLiveFrame(std::span<const std::uint8_t> frame);

// A reading times 0.02 V as "%1.2f V".
std::string voltageText(int reading);

// Red above the threshold, green at or below it.
std::uint32_t gaugeFill(int reading, int threshold);

// The first region, from idle on, whose condition holds for reading T.
LoadRegion selectLoadRegion(int tps, bool tpsRising, int tpsVol, int tpsMaly, int tpsVelky);
LoadRegion selectLoadRegion(const RegisterBlock& image, int tps, bool tpsRising);

// The region's caption on the readout page.
const char* loadRegionCaption(LoadRegion region);

// Registers of a region's position limits (DorMax, DorMin).
int regionDorMax(LoadRegion region);
int regionDorMin(LoadRegion region);

// Left edges of the markers, integer arithmetic.
struct ThresholdMarkers {
  int HraniceLambda, TPS1, TPS2, TPS3;      // readout page, width 20
  int HraniceLambdaL, TPS1L, TPS2L, TPS3L;  // current-values box, width 10
};
ThresholdMarkers thresholdMarkers(const RegisterBlock& image);
int positionMarkerLeft(int position);  // PolohaMax, PolohaMin

}  // namespace dravo
