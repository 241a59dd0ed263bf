// The chart window: loaded from its module when first opened (Ctrl+G, or the status line),
// then shown and raised. It meets the window through ChartHost only.
#pragma once

#include <QWidget>

#include "core/coach/drive_coach.h"
#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "window/bench_model.h"
#include "window/chart_host.h"

namespace dravo {

class DriveRecording;
class Playback;

class ChartOpening : public QObject, public ChartHost {
 public:
  struct Parts {
    BenchModel& model;
    DriveRecording& recording;
    Playback& playback;
    QWidget& window;
  };
  explicit ChartOpening(Parts parts);
  ~ChartOpening();

  void ChartClick();
  QWidget* chartWindow() const { return chartWindow_; }
  void close();  // the chart window remembers its place

  const ChartHistory& chartHistory() const override { return p_.model.chartHistory; }
  ChartThresholds chartThresholds() const override;
  std::unique_ptr<QSettings> userSettings() const override { return p_.model.options.userSettings(); }
  bool recording() const override;
  void RecordClick() override;
  void MarkClick() override;
  void PortChoiceClick() override { emit p_.model.portChoiceAsked(); }
  PlaybackState playbackState() const override;
  void PlaybackOpenClick() override;
  void PlaybackPlayClick() override;
  void PlaybackSpeedChange(int speed) override;
  void PlaybackSeek(std::int64_t recordingMs) override;
  void PlaybackLeaveClick() override;
  CoachReport driveCoach() const override;
  // The session's last drive long enough to be judged, for the service report.
  std::optional<CoachReport> liveDriveCoach() const;
  void CoachApplyClick(int registerNumber, int value) override;

 private:
  CoachReport withEmulationNames(CoachReport report) const;  // as the settings file names the codes

  Parts p_;
  QWidget* chartWindow_ = nullptr;
};

}  // namespace dravo
