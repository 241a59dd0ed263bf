// One drive followed frame by frame against the image the unit drove with. When a register
// the coach reads changes under it (a send, another unit behind the port) the drive begins
// again: figures gathered against limits the unit no longer holds would propose wrong numbers.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/coach/coach_rules.h"
#include "core/live/datalog.h"
#include "core/registers/register_block.h"

namespace dravo {

// What the coach reads of an image: the threshold, the probe's polarity and the limits, and
// the TPS thresholds and direction that choose a frame's region.
struct CoachBasis {
  CoachLimits limits;
  std::array<int, 3> tps{};  // TPSVol, TPSMaly, TPSVelky
  bool tpsRising = true;
  bool operator==(const CoachBasis&) const = default;
};
CoachBasis coachBasisOf(const RegisterBlock& image, bool tpsRising);
CoachBasis coachBasisOf(std::span<const std::uint8_t, BlockLength> image);  // its own TPS direction

class DriveCoach {
 public:
  // A live frame, in the region the unit's image puts it in.
  void liveFrame(std::int64_t ms, std::span<const std::uint8_t> frame, const RegisterBlock& image,
                 bool tpsRising, bool emulationRunning);
  // A row of a recording, in the region it was recorded in.
  void add(const CoachBasis& basis, const DatalogRow& row);
  // A row read back from a recording, judged by the image in force where it was recorded
  // (DatalogRead::images); a row recorded while the unit's image was not known, or held back
  // as noise, is left out.
  void addRecorded(const std::vector<std::array<std::uint8_t, BlockLength>>& images, const DatalogRow& row);
  void clear();

  bool empty() const { return !figures_; }
  bool judged() const;  // the drive since the limits last changed is long enough to be judged
  double seconds() const { return figures_ ? figures_->seconds() : 0; }
  // An empty drive says that every region has too little data.
  CoachReport report(const RegisterNames& names) const;
  // The last drive long enough to be judged: this one, or the one before the limits changed
  // (what led to the change, for the service report). None when no region was driven enough.
  std::optional<CoachReport> lastJudged(const RegisterNames& names) const;
  // Both carry the drive before the last change of the limits (CoachReport::before) once the
  // drive since is judged too.

  // The drives finished by a change of the limits while judged: counts up with each one, for
  // the vehicle's history (finishedDrive: the last of them).
  int finishedDrives() const { return finished_; }
  std::optional<CoachReport> finishedDrive(const RegisterNames& names) const;

 private:
  CoachReport judgedSinceChange(const RegisterNames& names) const;

  std::optional<DriveFigures> figures_, judgedBefore_;
  int finished_ = 0;
  CoachBasis basis_;
  std::optional<std::pair<std::size_t, CoachBasis>> recordedBasis_;  // the last image's, worked out once
};

}  // namespace dravo
