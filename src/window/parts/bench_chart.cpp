#include "window/parts/bench_chart.h"

#include "core/coach/coach_text.h"
#include "core/registers/register_names.h"

namespace dravo {

// The unit the readout follows: a recording's own while it plays.
ChartThresholds BenchChart::chartThresholds() const {
  return dravo::chartThresholds(m_.image.readoutImage());
}

// A recording played is judged as far as it has played; else the session's drive. The codes
// are named as the settings file names them.
CoachReport BenchChart::driveCoach() const {
  const DriveCoach& drive = m_.playback().active ? m_.playedDrive : m_.liveDrive;
  CoachReport report = drive.report(m_.settings.RegisterNames);
  addEmulationFinding(report, m_.settings.EmulationNames);
  return report;
}

// Only a limit register, only within 0..255: the proposal comes from a recording too.
void BenchChart::CoachApplyClick(int registerNumber, int value) {
  if (registerNumber < reg::VolDorMax || registerNumber > reg::MaxDorMin || value < 0 || value > 255) return;
  RegisterImage screen = imageOf(m_.image.block());
  screen[static_cast<std::size_t>(registerNumber)] = static_cast<std::uint8_t>(value);
  m_.changeImage({ImageSource::CoachProposal, screen, nullptr});
}

}  // namespace dravo
