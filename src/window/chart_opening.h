// The chart window: loaded from its module when first opened (Ctrl+G, or the status line),
// then shown and raised. It meets the window through ChartHost only.
#pragma once

#include <QWidget>

#include "core/coach/drive_coach.h"
#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "window/chart_host.h"
#include "window/window_basics.h"

namespace dravo {

class DriveRecording;
class ImageChanges;
class Playback;

class ChartOpening : public ChartHost {
 public:
  struct Parts {
    const WindowOptions& options;
    const ChartHistory& history;
    const DriveCoach& liveDrive;
    const ScreenImage& image;
    const Settings& settings;
    ImageChanges& changes;
    DriveRecording& recording;
    Playback& playback;
    Prompter& prompter;
    QWidget& window;
  };
  explicit ChartOpening(Parts parts) : p_(parts) {}
  ~ChartOpening();

  void ChartClick();
  QWidget* chartWindow() const { return chartWindow_; }
  void close();  // the chart window remembers its place

  const ChartHistory& chartHistory() const override { return p_.history; }
  ChartThresholds chartThresholds() const override;
  std::unique_ptr<QSettings> userSettings() const override { return p_.options.userSettings(); }
  bool recording() const override;
  void RecordClick() override;
  void MarkClick() override;
  void PortChoiceClick() override { portChoice(); }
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

  std::function<void()> portChoice;  // the main window's port chooser

 private:
  CoachReport withEmulationNames(CoachReport report) const;  // as the settings file names the codes

  Parts p_;
  QWidget* chartWindow_ = nullptr;
};

}  // namespace dravo
