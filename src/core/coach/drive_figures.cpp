/*
 * Adds up a drive frame by frame into per-region tallies of time, mixture, stepper position and
 * probe crossings. DriveFigures::add works out the mixture side and the time step, then passes
 * them to count, crossed and followSilence. Those compare with the previous frame, so its time,
 * region and side are overwritten only after they have run.
 */
#include "core/coach/drive_figures.h"

#include <algorithm>
#include <bit>

namespace dravo {

CoachLimits coachLimitsOf(std::span<const std::uint8_t, BlockLength> image) {
  CoachLimits l;
  l.threshold = image[reg::HraNapLambda];
  l.richAbove = (image[reg::LAMST] & 0x20) == 0;
  for (int r = 0; r < LoadRegionCount; ++r) {
    l.max[static_cast<std::size_t>(r)] =
        image[static_cast<std::size_t>(regionDorMax(static_cast<LoadRegion>(r)))];
    l.min[static_cast<std::size_t>(r)] =
        image[static_cast<std::size_t>(regionDorMin(static_cast<LoadRegion>(r)))];
  }
  return l;
}

// The time since the frame before goes to this frame's region, mixture and position.
void DriveFigures::add(const CoachFrame& frame) {
  if (frame.emulationCode >= 0) codes_.insert(frame.emulationCode);
  const int position = std::clamp(frame.position, 0, 255);
  const int r = static_cast<int>(frame.region) & 3;
  const int lambda = frame.lambda;
  // A reading exactly on the threshold keeps the previous side. With a threshold of 100, the
  // readings 110, 100, 90 make one crossing, at 90.
  const int side = lambda > limits_.threshold ? 1 : lambda < limits_.threshold ? -1 : lastSide_;
  const bool crossing = lastSide_ != 0 && side != 0 && side != lastSide_;
  // The first frame has no predecessor and adds no time, nor does a clock that steps back.
  const std::int64_t step = lastMs_ < 0 ? 0 : std::max<std::int64_t>(frame.ms - lastMs_, 0);
  const double dt = static_cast<double>(std::min(step, LongestStepMs)) / 1000;
  Tally& t = tallies_[static_cast<std::size_t>(r)];
  if (r != lastRegion_) {
    ++t.f.visits;
    t.run = 0;
  }
  const int rich = side == 0 ? 0 : ((side > 0) == limits_.richAbove ? 1 : -1);  // 1 rich, -1 lean
  // The gap is tested on the uncapped step, since dt no longer shows how long it was.
  const bool clean = cleanFrames_.clean(frame, limits_.threshold, rich, crossing, step > LongestStepMs);
  count(t, dt, position, rich, clean);
  if (crossing) crossed(t);
  followSilence(dt, position, r, crossing);
  seconds_ += dt;
  lastMs_ = frame.ms, lastRegion_ = r, lastSide_ = side;
}

void DriveFigures::count(Tally& t, double dt, int position, int rich, bool clean) {
  RegionFigures& f = t.f;
  // The region's index comes from the tally's address, so t has to be an element of tallies_.
  const auto r = static_cast<std::size_t>(&t - tallies_.data());
  f.minPosition = t.seen ? std::min(f.minPosition, position) : position;
  f.maxPosition = t.seen ? std::max(f.maxPosition, position) : position;
  t.seen = true;
  f.seconds += dt;
  t.positionSeconds[static_cast<std::size_t>(position)] += dt;
  t.run += dt;
  f.longestWithoutCrossing = std::max(f.longestWithoutCrossing, t.run);
  if (!clean) return;
  f.cleanSeconds += dt;
  ++f.cleanFrames;
  if (rich > 0) f.richSeconds += dt;
  if (rich < 0) f.leanSeconds += dt;
  if (limits_.min[r] > limits_.max[r]) return;  // no limit to stand at: said as such
  // One step short still counts as at the limit: with MAX 90, position 89 does.
  if (position >= limits_.max[r] - 1) {
    f.atMaxSeconds += dt;
    if (rich < 0) f.atMaxLeanSeconds += dt;
  }
  if (position <= limits_.min[r] + 1) {
    f.atMinSeconds += dt;
    if (rich > 0) f.atMinRichSeconds += dt;
  }
}

void DriveFigures::crossed(Tally& t) {
  ++crossings_;
  ++t.f.crossings;
  t.run = 0;
}

void DriveFigures::followSilence(double dt, int position, int region, bool crossing) {
  if (crossing) {
    current_ = {};
    runRegions_ = 0;
  }
  // The span starts anew with each visit, so moving from 50 in one region to 70 in another is not
  // taken for 20 steps of movement.
  if (crossing || region != lastRegion_) visitMinPosition_ = 255, visitMaxPosition_ = -1;
  current_.seconds += dt;
  const auto r = static_cast<std::size_t>(region);
  if (position > limits_.min[r] + 1 && position < limits_.max[r] - 1) {
    visitMinPosition_ = std::min(visitMinPosition_, position);
    visitMaxPosition_ = std::max(visitMaxPosition_, position);
    current_.positionSpan = std::max(current_.positionSpan, visitMaxPosition_ - visitMinPosition_);
  }
  // One bit per region, so a region visited again is not counted twice.
  runRegions_ |= 1 << region;
  current_.regions = std::popcount(static_cast<unsigned>(runRegions_));
  if (current_.seconds > longest_.seconds) longest_ = current_;
}

RegionFigures DriveFigures::region(LoadRegion region) const {
  const Tally& t = tallies_[static_cast<std::size_t>(region) & 3];
  RegionFigures f = t.f;
  double below = 0;
  for (std::size_t p = 0; p < t.positionSeconds.size(); ++p) {
    below += t.positionSeconds[p];
    // The median is weighted by time: with 4 s at 50, 3 s at 60 and 3 s at 70, half of the 10 s is
    // reached at 60.
    if (below * 2 >= f.seconds && f.seconds > 0) {
      f.medianPosition = static_cast<int>(p);
      break;
    }
  }
  return f;
}

}  // namespace dravo
