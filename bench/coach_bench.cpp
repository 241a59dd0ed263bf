// The coach's speed: the CPU time of following a drive frame by frame (the line's full rate is
// about 100 frames a second; the target is under 0.05 ms a frame), and reading and judging a
// one-hour recording (target: under a second). Prints its figures.
//   coach_bench [MINUTES]   (default 60)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/coach/drive_coach.h"
#include "core/live/datalog.h"

namespace {

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// A drive: the throttle through the regions, the probe switching, the stepper hunting.
dravo::DatalogRow frameAt(std::int64_t ms) {
  const double t = static_cast<double>(ms) / 1000;
  const int tps = static_cast<int>(127 + 120 * std::sin(t / 7));
  dravo::DatalogRow row;
  row.ms = ms;
  row.time = "2026-12-16T10:00:00.000";
  row.tps = tps;
  row.lambda = std::sin(t * 6) > 0 ? 42 : 5;
  row.position = static_cast<int>(110 + 10 * std::sin(t * 3));
  row.region = tps < 60    ? dravo::LoadRegion::Idle
               : tps < 120 ? dravo::LoadRegion::SmallLoad
               : tps < 190 ? dravo::LoadRegion::LargeLoad
                           : dravo::LoadRegion::Maximum;
  return row;
}

dravo::RegisterBlock image() {
  dravo::RegisterBlock b;
  b[dravo::reg::HraNapLambda] = 25;
  b[dravo::reg::TPSVol] = 59, b[dravo::reg::TPSMaly] = 119, b[dravo::reg::TPSVelky] = 189;  // as frameAt
  const int limits[8] = {120, 60, 150, 90, 190, 120, 230, 160};
  for (int i = 0; i < 8; ++i) b[dravo::reg::VolDorMax + i] = static_cast<std::uint8_t>(limits[i]);
  return b;
}

// Following the drive as the window does: each live frame as it comes, its region chosen from
// the unit's image, and the report worked out once a second of the drive for the panel.
void followFrames(std::int64_t frames) {
  dravo::DriveCoach drive;
  const dravo::RegisterBlock unit = image();
  dravo::CoachReport report;
  const double start = cpuSeconds();
  for (std::int64_t i = 0; i < frames; ++i) {
    const dravo::DatalogRow r = frameAt(i * 10);
    const dravo::LiveFrame frame{0x02,
                                 static_cast<std::uint8_t>(r.tps),
                                 static_cast<std::uint8_t>(r.lambda),
                                 static_cast<std::uint8_t>(r.position),
                                 0x00,
                                 0x03};
    drive.liveFrame(r.ms, frame, unit, true, false);
    if (i % 100 == 0) report = drive.report({});
  }
  const double spent = cpuSeconds() - start;
  std::printf("following %lld frames: %.6f ms of CPU a frame (target 0.05), %zu proposals\n",
              static_cast<long long>(frames), spent * 1000 / static_cast<double>(frames),
              report.suggestions.size());
}

// A recording as the window writes it, read back and judged.
void judgeRecording(std::int64_t frames) {
  dravo::DatalogHeader header;
  header.version = "0.1";
  header.port = "/dev/ttyUSB0";
  const dravo::RegisterBlock block = image();
  const auto bytes = block.bytes();
  header.image.emplace();
  std::copy(bytes.begin(), bytes.end(), header.image->begin());
  std::string text = dravo::datalogHeaderText(header);
  for (std::int64_t i = 0; i < frames; ++i) text += dravo::datalogRowLine(frameAt(i * 10));
  const auto wall = std::chrono::steady_clock::now();
  const dravo::DatalogRead log = dravo::readDatalog(text);
  dravo::DriveFigures figures(dravo::coachLimitsOf(*log.header.image));
  for (const dravo::DatalogRow& r : log.rows)
    figures.add({r.ms, r.tps, r.lambda, r.position, r.region, r.emulationCode});
  const dravo::CoachReport report = dravo::coachReport(figures, {});
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
  std::printf(
      "a recording of %lld frames (%.1f MB): read and judged in %.0f ms (target 1000), %.0f s of drive\n",
      static_cast<long long>(log.rows.size()), static_cast<double>(text.size()) / 1e6, ms, report.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 60;
  const std::int64_t frames = static_cast<std::int64_t>(minutes) * 60 * 100;
  followFrames(frames);
  judgeRecording(frames);
  return 0;
}
