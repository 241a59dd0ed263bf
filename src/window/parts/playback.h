// Playing a recording back through the chart and the readout page, as if it came from the
// unit: the readout follows the unit the recording was made with. The unit is not polled
// meanwhile; leaving playback resumes polling.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "core/coach/drive_coach.h"
#include "core/live/chart_history.h"
#include "core/live/datalog.h"
#include "core/live/playback.h"
#include "core/registers/register_text.h"
#include "core/unit/screen_image.h"
#include "qt/qt_timer.h"
#include "window/chart_host.h"
#include "window/parts/bench_model.h"

namespace dravo {

class Playback : public QObject, public ChartPlayback {
 public:
  explicit Playback(BenchModel& model);

  void PlaybackOpenClick() override;  // asks for a recording and plays it
  bool startPlayback(const std::string& path);
  void PlaybackPlayClick() override;  // play or pause
  void PlaybackSpeedChange(int speed) override;
  void PlaybackSeek(std::int64_t recordingMs) override;
  void PlaybackLeaveClick() override;  // back to the unit
  void PlaybackTimer();
  QtTimer PlaybackTick{20};

  PlaybackState playbackState() const override;

 private:
  std::optional<DatalogRead> readRecording(const std::string& path);
  void showRows(std::size_t first, std::size_t last);

  BenchModel& m_;
  std::unique_ptr<PlaybackClock> clock_;
  std::vector<DatalogMark> marks_;
  std::size_t nextMark_ = 0;
  QString name_;
  std::vector<RegisterImage> images_;  // the recorded unit's, as it changed
  int shownImage_ = -1;                // the one the readout shows against
};

}  // namespace dravo
