/*
 * Feeds frames, live or recorded, into DriveFigures and starts a new drive whenever the registers
 * they are judged by change. Both sources end in add, which compares the frame's CoachBasis with
 * the current one. A drive that was long enough is then kept as judgedBefore_, and the reports are
 * worked out on request from it and the current figures.
 */
#include "core/coach/drive_coach.h"

#include "core/unit/screen_image.h"

namespace dravo {

CoachBasis coachBasisOf(const RegisterBlock& image, bool tpsRising) {
  return {coachLimitsOf(image.bytes()),
          {image[reg::TPSVol], image[reg::TPSMaly], image[reg::TPSVelky]},
          tpsRising};
}

CoachBasis coachBasisOf(std::span<const std::uint8_t, BlockLength> image) {
  RegisterBlock block;
  block.assign(image);
  return coachBasisOf(block, ScreenImage::directionOf(image));
}

void DriveCoach::addRecorded(const std::vector<std::array<std::uint8_t, BlockLength>>& images,
                             const DatalogRow& row) {
  if (!row.shown || row.image < 0 || static_cast<std::size_t>(row.image) >= images.size()) return;
  const std::size_t at = static_cast<std::size_t>(row.image);
  // The basis is remembered by the image's index alone, so clear has to be called before rows that
  // belong to another list of images.
  if (!recordedBasis_ || recordedBasis_->first != at) recordedBasis_.emplace(at, coachBasisOf(images[at]));
  add(recordedBasis_->second, row);
}

void DriveCoach::liveFrame(std::int64_t ms, std::span<const std::uint8_t> frame, const RegisterBlock& image,
                           bool tpsRising, bool emulationRunning) {
  add(coachBasisOf(image, tpsRising), datalogRowOf(frame, ms, {}, image, tpsRising, emulationRunning));
}

namespace {
// One region with 5 clean seconds is enough; the others may still lack data.
bool judgeable(const std::optional<DriveFigures>& drive) {
  if (!drive) return false;
  for (int r = 0; r < LoadRegionCount; ++r)
    if (drive->region(static_cast<LoadRegion>(r)).cleanSeconds >= coach::MinRegionSeconds) return true;
  return false;
}
}  // namespace

bool DriveCoach::judged() const { return judgeable(figures_); }

// finished_ is left alone, so the count of finished drives never steps back.
void DriveCoach::clear() {
  figures_.reset();
  judgedBefore_.reset();
  recordedBasis_.reset();
}

void DriveCoach::add(const CoachBasis& basis, const DatalogRow& row) {
  if (!figures_ || basis != basis_) {
    // A drive too short to judge is dropped and the earlier judgedBefore_ stays. So two quick
    // changes of a limit, 90 to 95 to 105, still leave the last judged drive to compare with.
    if (judgeable(figures_)) judgedBefore_ = std::move(figures_), ++finished_;
    figures_.emplace(basis.limits);
    basis_ = basis;
  }
  // With a falling TPS the value is mirrored, 200 becoming 55, so the figures see a rising one
  // either way.
  figures_->add({row.ms, basis.tpsRising ? row.tps : 255 - row.tps, row.lambda, row.position, row.region,
                 row.emulationCode});
}

// The drive since the limits changed, with the one before beside it once both are judged.
CoachReport DriveCoach::judgedSinceChange(const RegisterNames& names) const {
  // figures_ is read unchecked here: callers first make sure with judgeable that it holds a drive.
  CoachReport report = coachReport(*figures_, names);
  if (judgedBefore_) report.before = coachReport(*judgedBefore_, names).regions;
  return report;
}

std::optional<CoachReport> DriveCoach::lastJudged(const RegisterNames& names) const {
  if (judgeable(figures_)) return judgedSinceChange(names);
  if (judgedBefore_) return coachReport(*judgedBefore_, names);
  return std::nullopt;
}

std::optional<CoachReport> DriveCoach::finishedDrive(const RegisterNames& names) const {
  if (!judgedBefore_) return std::nullopt;
  return coachReport(*judgedBefore_, names);
}

CoachReport DriveCoach::report(const RegisterNames& names) const {
  if (judgeable(figures_)) return judgedSinceChange(names);
  return coachReport(figures_ ? *figures_ : DriveFigures(CoachLimits{}), names);
}

}  // namespace dravo
