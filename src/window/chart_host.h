// The chart window comes from a module loaded when it is first opened, so that start-up does
// not pay for the charts library. The window and the chart meet only through ChartHost: the
// chart reads the history and the thresholds on its own refresh and asks for the rest, each
// of the part that does it.
#pragma once

#include <QSettings>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "core/coach/coach_rules.h"
#include "core/live/chart_history.h"

class QWidget;

namespace dravo {

struct PlaybackState {
  bool active = false, playing = false;
  int speed = 1;
  std::int64_t positionMs = 0, startMs = 0, lengthMs = 0;
  std::string name;  // the recording's file name
};

// What the chart draws: the recent past, the thresholds of the unit the readout follows, and
// its own place and span among the user's settings. Ctrl+P opens the main window's port chooser.
class ChartFeed {
 public:
  virtual const ChartHistory& chartHistory() const = 0;
  virtual ChartThresholds chartThresholds() const = 0;
  virtual std::unique_ptr<QSettings> userSettings() const = 0;
  virtual void PortChoiceClick() = 0;

 protected:
  ~ChartFeed() = default;
};

class ChartRecording {
 public:
  virtual bool recording() const = 0;
  virtual void RecordClick() = 0;
  virtual void MarkClick() = 0;

 protected:
  ~ChartRecording() = default;
};

class ChartPlayback {
 public:
  virtual PlaybackState playbackState() const = 0;
  virtual void PlaybackOpenClick() = 0;  // asks for a recording and plays it
  virtual void PlaybackPlayClick() = 0;  // play or pause
  virtual void PlaybackSpeedChange(int speed) = 0;
  virtual void PlaybackSeek(std::int64_t recordingMs) = 0;
  virtual void PlaybackLeaveClick() = 0;  // back to the unit: polling resumes

 protected:
  ~ChartPlayback() = default;
};

class ChartCoach {
 public:
  // What the drive says: the session's drive against the unit's own image, or a recording
  // being played, from its start, against the recording's.
  virtual CoachReport driveCoach() const = 0;
  // A proposal put into the screen's image as an unsent change; nothing is sent.
  virtual void CoachApplyClick(int registerNumber, int value) = 0;

 protected:
  ~ChartCoach() = default;
};

// The window's side of the chart: each of these is implemented by the part it belongs to.
struct ChartHost {
  ChartFeed& feed;
  ChartRecording& recording;
  ChartPlayback& playback;
  ChartCoach& coach;
};

// The module's one entry: the chart window (object name ChartWindow), a top-level window
// owned by parent.
using ChartFactory = QWidget* (*)(const ChartHost& host, QWidget* parent);
inline constexpr const char* ChartFactorySymbol = "dravoMakeChartWindow";

}  // namespace dravo
