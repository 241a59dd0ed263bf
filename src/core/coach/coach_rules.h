// What a drive's figures conclude, by rules a technician can check (docs/coach.md): a limit
// that held the stepper while the mixture stayed on one side is to be widened, by a step the
// drive gives and never more than a tenth of the register's range; a probe that does not
// switch while the stepper moves is to be checked, and then nothing is proposed; a region
// driven too briefly gets no conclusion, nor one whose MIN is above its MAX. A healthy drive
// gets no proposal, and no proposal leaves a register as it is.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/coach/drive_figures.h"
#include "core/live/live_readout.h"
#include "core/registers/register_text.h"

namespace dravo {

namespace coach {
inline constexpr double MinRegionSeconds = 5;     // less clean time: too little data for a conclusion
inline constexpr int MinRegionFrames = 20;        // and as few clean frames: seconds from frames far apart
inline constexpr double OneSidedShare = 0.7;      // the mixture on one side this share of the time
inline constexpr double HeldShare = 0.5;          // the stepper at the limit this share of the time
inline constexpr double SilentProbeSeconds = 20;  // no crossing this long ...
inline constexpr int MovingSteps = 8;             // ... while the stepper moved this far, in one
                                                  // region's visit and away from its limits,
inline constexpr int LiveProbeCrossings = 10;     // in a drive where no region driven 5 s had as
                                                  // many crossings, and
inline constexpr double LiveProbeRate = 0.3;      // as many a second: the probe does not answer
                                                  // the mixture
inline constexpr double AtALimitShare = 0.8;      // the stepper at MAX or MIN this share of a region's
                                                  // time, in two regions, with a probe that does not
                                                  // answer: the probe's wiring or type
inline constexpr int MinStep = 2, MaxStep = 25;   // 25: a tenth of 0..255
}  // namespace coach

enum class Verdict { TooLittleData, Healthy, HeldAtMax, HeldAtMin, LimitsUpsideDown };

struct CoachSuggestion {
  int registerNumber = 0;
  std::string name;     // the system name, e.g. VolDorMax
  std::string caption;  // as the settings page shows it
  int from = 0, to = 0;
  std::string why;
};

struct CoachReport {
  std::array<RegionFigures, LoadRegionCount> regions{};
  std::array<Verdict, LoadRegionCount> verdicts{};
  std::vector<std::string> findings;  // what the drive says beyond the figures
  std::vector<CoachSuggestion> suggestions;
  std::set<int> emulationCodes;
  double seconds = 0;
  bool probeSilent = false;  // the probe did not answer the drive: said, and nothing proposed
  // The drive before the unit's limits last changed, when this one and that one are both
  // judged: what the change did.
  std::optional<std::array<RegionFigures, LoadRegionCount>> before;
};

CoachReport coachReport(const DriveFigures& drive, const RegisterNames& names);

// "Vol", "Maly", "Velky", "Max": the regions' prefixes in the registers' system names.
const char* regionSystemPrefix(LoadRegion region);

}  // namespace dravo
