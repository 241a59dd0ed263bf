#include "core/coach/drive_coach.h"

namespace dravo {

CoachBasis coachBasisOf(const RegisterBlock& image, bool tpsRising) {
  return {coachLimitsOf(image.bytes()),
          {image[reg::TPSVol], image[reg::TPSMaly], image[reg::TPSVelky]},
          tpsRising};
}

void DriveCoach::liveFrame(std::int64_t ms, std::span<const std::uint8_t> frame, const RegisterBlock& image,
                           bool tpsRising, bool emulationRunning) {
  add(coachBasisOf(image, tpsRising), datalogRowOf(frame, ms, {}, image, tpsRising, emulationRunning));
}

void DriveCoach::add(const CoachBasis& basis, const DatalogRow& row) {
  if (!figures_ || basis != basis_) {
    figures_.emplace(basis.limits);
    basis_ = basis;
  }
  figures_->add(row.ms, row.lambda, row.position, row.region, row.emulationCode);
}

CoachReport DriveCoach::report(const RegisterNames& names) const {
  return coachReport(figures_ ? *figures_ : DriveFigures(CoachLimits{}), names);
}

}  // namespace dravo
