// The chart window fed live frames at the line's limit: CPU per frame with the chart's
// refreshes and painting included, CPU per redraw, and the memory the chart and ten minutes of
// data add. By default on the 10 s span, the costly one (it redraws at every new pixel column,
// many times a second); the baseline, the same feed with the chart hidden, runs as long.
//   chart_bench [SECONDS [SPAN_S]]   (defaults 30 and 10; 30, 120 and 600 are the other spans;
//   run under xvfb-run or with QT_QPA_PLATFORM=offscreen)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "chart/chart_window.h"
#include "core/coach/drive_coach.h"
#include "support/folders.h"

namespace {

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The window's side: the history, the thresholds and the settings; nothing else is asked.
class BenchHost : public dravo::ChartFeed,
                  public dravo::ChartRecording,
                  public dravo::ChartPlayback,
                  public dravo::ChartCoach {
 public:
  BenchHost(std::string settingsFile, std::int64_t spanMs)
      : settingsFile_(std::move(settingsFile)), spanMs_(spanMs) {}
  dravo::ChartHistory history;
  const dravo::ChartHistory& chartHistory() const override { return history; }
  dravo::ChartThresholds chartThresholds() const override { return {0.5, {1.2, 2.4, 3.8}}; }
  std::unique_ptr<QSettings> userSettings() const override {
    auto s = std::make_unique<QSettings>(QString::fromStdString(settingsFile_), QSettings::IniFormat);
    s->setValue(QStringLiteral("chart/spanMs"), qlonglong{spanMs_});
    return s;
  }
  bool recording() const override { return false; }
  void RecordClick() override {}
  void MarkClick() override {}
  void PortChoiceClick() override {}
  dravo::PlaybackState playbackState() const override { return {}; }
  void PlaybackOpenClick() override {}
  void PlaybackPlayClick() override {}
  void PlaybackSpeedChange(int) override {}
  void PlaybackSeek(std::int64_t) override {}
  void PlaybackLeaveClick() override {}
  dravo::CoachReport driveCoach() const override { return drive.report({}); }
  dravo::DriveCoach drive;
  void CoachApplyClick(int, int) override {}

 private:
  std::string settingsFile_;
  std::int64_t spanMs_;
};

// A drive: the throttle sweeps through the regions, the probe swings, the motor follows.
dravo::ChartSample frameAt(std::int64_t ms) {
  const double t = ms / 1000.0;
  const int tps = static_cast<int>(127 + 120 * std::sin(t / 7));
  const auto region = tps < 60    ? dravo::LoadRegion::Idle
                      : tps < 120 ? dravo::LoadRegion::SmallLoad
                      : tps < 190 ? dravo::LoadRegion::LargeLoad
                                  : dravo::LoadRegion::Maximum;
  return {ms, static_cast<std::uint8_t>(25 + 20 * std::sin(t * 6)), static_cast<std::uint8_t>(tps),
          static_cast<std::uint8_t>(120 + 40 * std::sin(t * 6 - 1)), region};
}

struct Run {
  int frames = 0;
  long paints = 0;  // paint events the chart window and its parts took
  double cpuSeconds = 0, wallSeconds = 0;
  double msPerFrame() const { return cpuSeconds * 1000 / frames; }
};

// Counts the paint events of one window and its children.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) {}
  long paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && (w == window_ || window_->isAncestorOf(w))) ++paints;
    }
    return false;
  }

 private:
  QWidget* window_;
};

// 100 frames a second on the wall clock, as the unit gives them, for a number of seconds.
Run feed(QApplication& app, dravo::ChartHistory& history, int seconds, const PaintCounter& counter) {
  Run run;
  const long paintsBefore = counter.paints;
  std::int64_t next = history.lastMs() + 10;
  const std::int64_t start = next;
  QElapsedTimer wall;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    for (const std::int64_t due = start + wall.elapsed(); next <= due; next += 10, ++run.frames)
      history.add(frameAt(next));
    if (wall.elapsed() >= seconds * 1000) app.quit();
  });
  const double cpuBefore = processCpuSeconds();
  wall.start();
  tick.start(10);
  app.exec();
  run.cpuSeconds = processCpuSeconds() - cpuBefore;
  run.wallSeconds = wall.elapsed() / 1000.0;
  run.paints = counter.paints - paintsBefore;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int seconds = std::max(1, argc > 1 ? std::atoi(argv[1]) : 30);
  const std::int64_t spanMs = (argc > 2 ? std::atoi(argv[2]) : 10) * 1000LL;  // one of the window's spans
  const auto folder = dravo::testing::freshFolder("dravo-chart-bench");
  const double baseMb = residentMb();

  BenchHost host(folder + "/settings.ini", spanMs);
  for (std::int64_t ms = 0; ms < dravo::ChartHistory::KeepMs; ms += 10) host.history.add(frameAt(ms));
  dravo::ChartWindow window({host, host, host, host}, nullptr);
  window.resize(1000, 560);
  PaintCounter counter(&window);
  app.installEventFilter(&counter);
  const Run hidden = feed(app, host.history, seconds, counter);  // the feed alone, nothing drawn
  window.show();
  const Run shown = feed(app, host.history, seconds, counter);
  const double fullMb = residentMb();

  std::printf("chart window 1000x560, %lld s span, %d frames in %.1f s (%.1f frames/s)\n",
              static_cast<long long>(window.spanMs() / 1000), shown.frames, shown.wallSeconds,
              shown.frames / shown.wallSeconds);
  std::printf("CPU per frame, whole program: %.3f ms with the chart shown, %.3f ms with it hidden\n",
              shown.msPerFrame(), hidden.msPerFrame());
  const double addedMs =
      (shown.cpuSeconds - hidden.cpuSeconds * shown.wallSeconds / hidden.wallSeconds) * 1000;
  std::printf("CPU per frame the chart adds, refreshes and painting included: %.3f ms (target < 0.5 ms)\n",
              shown.msPerFrame() - hidden.msPerFrame());
  std::printf("redraws: %ld paint events in %.1f s (%.1f a second), %.2f ms of CPU each\n", shown.paints,
              shown.wallSeconds, static_cast<double>(shown.paints) / shown.wallSeconds,
              shown.paints > 0 ? addedMs / static_cast<double>(shown.paints) : 0.0);
  std::printf(
      "memory: %.1f MB before the chart, %.1f MB with it and 10 minutes of data (%zu samples): "
      "%.1f MB added (target < 20 MB)\n",
      baseMb, fullMb, host.history.size(), fullMb - baseMb);
  return 0;
}
