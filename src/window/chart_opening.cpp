#include "window/chart_opening.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#include "core/coach/coach_text.h"
#include "core/registers/register_text.h"
#include "qt/qt_text.h"
#include "window/playback.h"
#include "window/recording.h"

namespace dravo {

namespace {
// Beside the program in a build folder, or in the library folder of an installed one.
ChartFactory loadChartModule(std::string& why) {
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString& path :
       {programDir + QStringLiteral("/libdravo_chart.so"),
        programDir + QStringLiteral("/../" DRAVO_CHART_MODULE_DIR "/libdravo_chart.so")}) {
    QLibrary module(path);
    if (!module.load()) {
      why = module.errorString().toStdString();
      continue;
    }
    if (auto make = reinterpret_cast<ChartFactory>(module.resolve(ChartFactorySymbol))) return make;
    why = module.errorString().toStdString();
  }
  return nullptr;
}
}  // namespace

ChartOpening::ChartOpening(Parts parts) : p_(parts) {
  connect(&p_.model, &BenchModel::recordingPlayAsked, this, &ChartOpening::ChartClick);
}

ChartOpening::~ChartOpening() { delete chartWindow_; }  // while the parts it asks are still whole

void ChartOpening::ChartClick() {
  if (!chartWindow_) {
    std::string why;
    const ChartFactory make =
        p_.model.options.chartFactory ? p_.model.options.chartFactory : loadChartModule(why);
    if (!make) {
      const std::string problem = message(Msg::ChartCannotLoad, {why});
      std::fprintf(stderr, "dravo: %s\n", problem.c_str());  // for whoever installed it, too
      return p_.model.prompter.error(QString::fromStdString(problem));
    }
    chartWindow_ = make(*this, &p_.window);
  }
  chartWindow_->show();
  chartWindow_->raise();
  chartWindow_->activateWindow();
}

void ChartOpening::close() {
  if (chartWindow_) chartWindow_->close();
}

// The unit the readout follows: a recording's own while it plays.
ChartThresholds ChartOpening::chartThresholds() const {
  return dravo::chartThresholds(p_.model.image.readoutImage());
}

bool ChartOpening::recording() const { return p_.recording.recording(); }
void ChartOpening::RecordClick() { p_.recording.RecordClick(); }
void ChartOpening::MarkClick() { p_.recording.MarkClick(); }
PlaybackState ChartOpening::playbackState() const { return p_.playback.state(); }
void ChartOpening::PlaybackOpenClick() { p_.playback.PlaybackOpenClick(); }
void ChartOpening::PlaybackPlayClick() { p_.playback.PlaybackPlayClick(); }
void ChartOpening::PlaybackSpeedChange(int speed) { p_.playback.PlaybackSpeedChange(speed); }
void ChartOpening::PlaybackSeek(std::int64_t recordingMs) { p_.playback.PlaybackSeek(recordingMs); }
void ChartOpening::PlaybackLeaveClick() { p_.playback.PlaybackLeaveClick(); }

// A recording played is judged as far as it has played; else the session's drive.
CoachReport ChartOpening::driveCoach() const {
  const DriveCoach& drive = p_.model.playback().active ? p_.playback.drive() : p_.model.liveDrive;
  return withEmulationNames(drive.report(p_.model.settings.RegisterNames));
}

std::optional<CoachReport> ChartOpening::liveDriveCoach() const {
  std::optional<CoachReport> report = p_.model.liveDrive.lastJudged(p_.model.settings.RegisterNames);
  if (!report) return std::nullopt;
  return withEmulationNames(std::move(*report));
}

CoachReport ChartOpening::withEmulationNames(CoachReport report) const {
  addEmulationFinding(report, p_.model.settings.EmulationNames);
  return report;
}

// Only a limit register, only within 0..255: the proposal comes from a recording too.
void ChartOpening::CoachApplyClick(int registerNumber, int value) {
  if (registerNumber < reg::VolDorMax || registerNumber > reg::MaxDorMin || value < 0 || value > 255) return;
  RegisterImage screen = imageOf(p_.model.image.block());
  screen[static_cast<std::size_t>(registerNumber)] = static_cast<std::uint8_t>(value);
  p_.model.changeImage({ImageSource::CoachProposal, screen, nullptr});
}

}  // namespace dravo
