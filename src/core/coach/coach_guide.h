// The guided drive: for each load region, whether the drive has judged it, and if not, how
// many clean seconds it still needs and what the driver does to give them.
#pragma once

#include <array>
#include <string>

#include "core/coach/coach_rules.h"

namespace dravo {

namespace coach {
inline constexpr double GuidedSeconds = 30;  // clean seconds that judge a region (short limits are found)
}

struct RegionGuide {
  bool judged = false;
  int secondsToGo = 0;
  std::string advice;  // "držte volnoběh ještě 20 s", or "vyhodnoceno"
};
std::array<RegionGuide, LoadRegionCount> guidedDrive(const CoachReport& report);

// "Volnoběh, Malé zatížení": the regions judged, for the service report; empty: none.
std::string judgedRegions(const CoachReport& report);

}  // namespace dravo
