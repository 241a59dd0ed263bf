#include "core/coach/coach_guide.h"

#include <cmath>

#include "core/settings/messages.h"

namespace dravo {

std::array<RegionGuide, LoadRegionCount> guidedDrive(const CoachReport& report) {
  static constexpr Msg advice[LoadRegionCount] = {Msg::CoachGuideIdle, Msg::CoachGuideSmallLoad,
                                                  Msg::CoachGuideLargeLoad, Msg::CoachGuideMaximum};
  std::array<RegionGuide, LoadRegionCount> guide;
  for (std::size_t r = 0; r < guide.size(); ++r) {
    const double clean = report.regions[r].cleanSeconds;
    RegionGuide& g = guide[r];
    g.judged = clean >= coach::GuidedSeconds;
    g.secondsToGo = g.judged ? 0 : static_cast<int>(std::ceil(coach::GuidedSeconds - clean));
    g.advice =
        g.judged ? message(Msg::CoachGuideJudged) : message(advice[r], {std::to_string(g.secondsToGo)});
  }
  return guide;
}

std::string judgedRegions(const CoachReport& report) {
  const auto guide = guidedDrive(report);
  std::string judged;
  for (int r = 0; r < LoadRegionCount; ++r)
    if (guide[static_cast<std::size_t>(r)].judged)
      judged += std::string(judged.empty() ? "" : ", ") + loadRegionCaption(static_cast<LoadRegion>(r));
  return judged;
}

}  // namespace dravo
