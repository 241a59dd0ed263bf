// What a drive says about each load region, frame by frame: the time spent there and the
// visits, the mixture against the lambda threshold (rich, lean, the threshold's crossings),
// and where the stepper stood against the region's limits. The mixture and the limits are
// counted from clean frames only (CleanFrames): what the rules judge. Kept up while the unit is polled
// (about 100 frames a second) at a few additions a frame; the median is worked out on asking.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>

#include "core/coach/clean_frames.h"
#include "core/live/live_readout.h"

namespace dravo {

// What the figures are judged against: the register image the drive ran with.
struct CoachLimits {
  int threshold = 0;      // HraNapLambda, in the reading's units
  bool richAbove = true;  // LAMST bit 5 clear ("normalna 1V = bogata"): a high reading is rich
  std::array<int, LoadRegionCount> max{}, min{};  // DorMax, DorMin per region
  bool operator==(const CoachLimits&) const = default;
};
CoachLimits coachLimitsOf(std::span<const std::uint8_t, BlockLength> image);

struct RegionFigures {
  double seconds = 0;  // all the time spent there
  int visits = 0;
  int crossings = 0;
  double longestWithoutCrossing = 0;  // seconds, within one visit
  int minPosition = 0, medianPosition = 0, maxPosition = 0;
  // Of clean frames only.
  double cleanSeconds = 0;
  int cleanFrames = 0;
  double richSeconds = 0, leanSeconds = 0;
  double atMaxSeconds = 0, atMinSeconds = 0;          // within one step of the limit
  double atMaxLeanSeconds = 0, atMinRichSeconds = 0;  // there, with the mixture on that side
  double crossingsPerSecond() const { return seconds > 0 ? crossings / seconds : 0; }
  double share(double cleanPart) const { return cleanSeconds > 0 ? cleanPart / cleanSeconds : 0; }
};

// The drive's longest stretch without a crossing of the threshold, anywhere.
struct SilentStretch {
  double seconds = 0;
  // How far the stepper moved meanwhile, within one visit of a region and away from its
  // limits: a stepper held at a limit does not move, and a change of region is not the probe.
  int positionSpan = 0;
  int regions = 0;  // how many regions it went through
};

class DriveFigures {
 public:
  // A gap in the frames longer than this counts as this much: a pause is not driving.
  static constexpr std::int64_t LongestStepMs = 500;

  explicit DriveFigures(CoachLimits limits) : limits_(limits) {}
  void add(const CoachFrame& frame);

  RegionFigures region(LoadRegion region) const;
  SilentStretch longestSilence() const { return longest_; }
  double seconds() const { return seconds_; }
  int crossings() const { return crossings_; }  // in the whole drive
  const std::set<int>& emulationCodes() const { return codes_; }
  const CoachLimits& limits() const { return limits_; }

 private:
  struct Tally {
    RegionFigures f;
    std::array<double, 256> positionSeconds{};  // for the median
    double run = 0;                             // since the last crossing in this visit
    bool seen = false;                          // a frame came from the region
  };
  void count(Tally& t, double dt, int position, int rich, bool clean);  // rich: 1 rich, -1 lean, 0 unknown
  void crossed(Tally& t);
  void followSilence(double dt, int position, int region, bool crossed);

  CoachLimits limits_;
  std::array<Tally, LoadRegionCount> tallies_{};
  std::set<int> codes_;
  CleanFrames cleanFrames_;
  double seconds_ = 0;
  int crossings_ = 0;
  std::int64_t lastMs_ = -1;
  int lastRegion_ = -1, lastSide_ = 0;  // side: +1 above the threshold, -1 below, 0 unknown
  SilentStretch current_, longest_;
  int visitMinPosition_ = 255, visitMaxPosition_ = -1, runRegions_ = 0;  // this visit's, away from its limits
};

}  // namespace dravo
