/*
 * Turns a coach report into what the driver should do next in each load region, and lists the
 * regions already driven long enough to judge. Both answers rest on the same per-region guide, so
 * the list can't disagree with the advice.
 */
#include "core/coach/coach_guide.h"

#include <algorithm>
#include <cmath>

#include "core/coach/coach_messages.h"

namespace dravo {

std::array<RegionGuide, LoadRegionCount> guidedDrive(const CoachReport& report) {
  // Indexed by region number, so the order must be that of LoadRegion.
  static constexpr CoachMsg advice[LoadRegionCount] = {CoachMsg::GuideIdle, CoachMsg::GuideSmallLoad,
                                                       CoachMsg::GuideLargeLoad, CoachMsg::GuideMaximum};
  std::array<RegionGuide, LoadRegionCount> guide;
  for (std::size_t r = 0; r < guide.size(); ++r) {
    const double clean = report.regions[r].cleanSeconds;
    RegionGuide& g = guide[r];
    // Rounded up, so 0 means the full time was reached: 0.2 s short still counts as 1 to go. Time
    // beyond the goal is cut to 0, not negative.
    g.secondsToGo = static_cast<int>(std::ceil(std::max(0.0, coach::GuidedSeconds - clean)));
    // Neither a faulty probe nor limits upside down let more driving judge anything.
    if (report.probeSilent)
      g.advice = message(CoachMsg::GuideCheckProbe);
    else if (report.verdicts[r] == Verdict::LimitsUpsideDown)
      g.advice = message(CoachMsg::GuideFixLimits);
    else if ((g.judged = g.secondsToGo == 0))
      g.advice = message(CoachMsg::GuideJudged);
    else
      g.advice = message(advice[r], {std::to_string(g.secondsToGo)});
  }
  return guide;
}

// Captions joined by ", " in region order; empty while no region is judged.
std::string judgedRegions(const CoachReport& report) {
  const auto guide = guidedDrive(report);
  std::string judged;
  for (int r = 0; r < LoadRegionCount; ++r)
    if (guide[static_cast<std::size_t>(r)].judged)
      judged += std::string(judged.empty() ? "" : ", ") + loadRegionCaption(static_cast<LoadRegion>(r));
  return judged;
}

}  // namespace dravo
