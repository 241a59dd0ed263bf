// The coach's report as text, the same in the chart window's panel and in dravo-cli coach.
#pragma once

#include <string>
#include <vector>

#include "core/coach/coach_rules.h"
#include "core/diagnostics/service_report.h"
#include "core/emulation/emulation_codes.h"

namespace dravo {

std::vector<std::string> coachColumnTitles();
// A region's row under those titles: its caption, the figures and the verdict's word.
std::vector<std::string> coachRegionCells(const CoachReport& report, LoadRegion region);
std::string coachSuggestionText(const CoachSuggestion& suggestion);
// The emulation test's codes the drive holds, each with its hex code and its name from the
// settings file, as one more finding.
void addEmulationFinding(CoachReport& report, std::span<const std::string, EmulationCodeCount> names);

// Each region judged before the last change of the limits and since, side by side: what the
// change did ("Volnoběh: chudá 96 → 41 %, …"). Empty without a drive before.
std::vector<std::string> beforeAfterLines(const CoachReport& report);

// A judged drive as the vehicle's history keeps it: each region driven long enough with its
// figures and verdict, then the proposals ("…; návrh VolDorMax 90 → 105").
std::string driveEventDetail(const CoachReport& report);

// The drive's summary as a section of the service report: a line per region, what the drive
// says, the proposals. Nothing when no region was driven long enough to be judged.
void addDriveSummary(ServiceReport& report, const CoachReport& drive);

}  // namespace dravo
