// The bench as the window knows it: the unit's image and what the unit holds, its link, the
// live frame and the drive, what is recorded or played back, the port in use and the vehicle.
// Each part of the window holds this model and its own controls, never another part: it
// listens to the signals that concern it and asks for changes through the model's methods.
// What the unit says over the link arrives as UnitNews (told by UnitEvents).
#pragma once

#include <QDateTime>
#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/coach/drive_coach.h"
#include "core/history/history_records.h"
#include "core/history/timeline.h"
#include "core/link/connection_monitor.h"
#include "core/link/link_engine.h"
#include "core/live/chart_history.h"
#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "qt/qt_link.h"
#include "window/window_basics.h"
#include "window/window_messages.h"

namespace dravo {

struct RecordingState {
  bool running = false;
  std::int64_t startMs = 0;  // on the window's clock
};

// The compare's "z historie…": the vehicle's history answers through PICKED, unless the
// compare no longer WANTS it by then.
struct HistoryImageAsk {
  std::function<bool()> wanted;
  std::function<void(std::optional<std::pair<RegisterImage, QString>>)> picked;  // an image, and what it was
};

// A question before something would be lost: unsent changes are sent first (the whole block,
// queued), or left out, or the command is not done.
enum class UnsentChoice { None, Sent, Without, Stop };

// What the unit said over the link, for the parts that show it.
class UnitNews : public QObject {
  Q_OBJECT
 signals:
  void frameTaken(const LinkListener::TakenFrame& taken, const std::optional<RegisterImage>& unitImage);
  void emulationResult(const EmulationOutcome& outcome);
  void registersRead(const UnitBlockRead& read, const std::string& restorePoint);
  void changeStarted(UnitChange change, const std::string& detail);
  void mayHaveChanged();   // a read-back or the read owed after a gap was not had
  void anotherUnit();      // what belonged to the previous unit goes with it
  void diagnosticsOwed();  // settings changed by another tool, which may have cleared the counters too
  void diagnosticsRead(const DiagnosticBlock& block);
  void sendsVerified();
  void lineFailed(const std::string& reason);
  void lineClosed();  // the port was lost or another chosen: no test runs
};

// The frame the readouts show (from the unit, or a recording played back) and whether the
// values are stale: kept, so that a page built later shows them too.
class LiveShown : public QObject {
  Q_OBJECT
 public:
  void show(const LiveFrame& frame);
  void refresh(bool stale);
  const std::optional<LiveFrame>& frame() const { return frame_; }
  bool stale() const { return stale_; }
 signals:
  void frameShown(const LiveFrame& frame);
  void refreshed(bool liveValuesStale);  // by the status line, every 250 ms

 private:
  std::optional<LiveFrame> frame_;
  bool stale_ = false;
};

// What a question before a command was asked about: the unit behind the cable then, and what
// the command takes from the screen (the image, the mileage).
struct AskedAbout {
  std::uint64_t unit = 0;
  std::int32_t mileage = 0;
  RegisterBlock image;
};

// Questions before a command: refused aloud, or asked about what would be lost.
class BenchQuestions {
 public:
  BenchQuestions(const ScreenImage& image, LinkEngine& engine, QtLink& link, Prompter& prompter,
                 const std::string& deviceInUse, const std::int32_t& mileage)
      : image_(image),
        engine_(engine),
        link_(link),
        prompter_(prompter),
        deviceInUse_(deviceInUse),
        mileage_(mileage) {}
  // A question stays open while the link works behind it: another unit may answer meanwhile.
  // An answer given after the unit, or what the command depends on, changed is not for the unit
  // behind the cable now: the technician is told, and the caller asks again.
  AskedAbout askedAbout() const { return {engine_.unitSeen(), mileage_, image_.block()}; }
  bool answerStillHolds(const AskedAbout& asked);
  bool refuseWithoutLink();
  bool refuseWholeSend();
  bool confirmClose();
  UnsentChoice askAboutUnsent(WindowMsg question, WindowMsg send, WindowMsg without, WindowMsg cancel);
  bool readyForEepromCopy();

 private:
  const ScreenImage& image_;
  LinkEngine& engine_;
  QtLink& link_;
  Prompter& prompter_;
  const std::string& deviceInUse_;
  const std::int32_t& mileage_;
};

class BenchModel : public QObject {
  Q_OBJECT
 public:
  BenchModel(const WindowOptions& options, const WindowClock& clock, ScreenImage& image, QtLink& link,
             const Settings& settings, Prompter& prompter, Notices& notices);

  const WindowOptions& options;
  const WindowClock& clock;

 private:
  QtLink& link_;

 public:
  ScreenImage& image;
  LinkEngine& engine;
  const Settings& settings;
  Prompter& prompter;
  Notices& notices;
  ChartHistory chartHistory;  // kept from the start, so the chart opens with the recent past
  DriveCoach liveDrive;       // the session's drive, for the coach
  DriveCoach playedDrive;     // a recording played back, as far as it has played
  UnitNews unit;
  LiveShown live;
  BenchQuestions ask{image, engine, link_, prompter, deviceInUse, mileage};
  ConnectionMonitor monitor;       // the connection's state, its frames and its losses
  std::string deviceInUse;         // the port opened last, or being tried again
  std::int32_t mileage = 0;        // read from the unit or typed
  std::optional<Vehicle> vehicle;  // at the bench, as the vehicle's history chose it
  SessionChange sessionChange;     // what this visit changed in the unit

  // A whole image to the screen, by the core's rules: the unit's block is kept as a restore
  // point first. RESTOREPOINT: its file; empty when none was kept.
  struct Applied {
    bool restorePointKept = true;  // false: the unit's block could not be written
    std::string restorePoint;
    BlockTaken taken;
  };
  Applied changeImage(const ImageChange& change);
  bool imageShown() const { return imageShown_; }       // an image replaced the one of the start
  void leavePlayback();                                 // the readout goes back to the screen's image
  QDateTime unitReadAt() const { return unitReadAt_; }  // when the unit's block was last read

  // The *.cfg file the screen's image came from or went to, as the title names it.
  void nameConfigFile(const std::string& name);
  const std::string& configFileName() const { return configFileName_; }

  RecordingState recording() const { return recording_; }
  void setRecording(RecordingState state);
  PlaybackState playback() const { return playback_; }
  void setPlayback(PlaybackState state);

 signals:
  void screenImageReplaced(const ImageChangeSteps& steps);  // the pages show the new image
  void screenImageChanged();                 // whole or one register: markers, region and unsent marks follow
  void blockTaken(const BlockTaken& taken);  // another unit, a file that differs: asked after the event
  void statusBitsChanged();                  // STAVJ, TPSST or LAMST
  void configFileNamed();                    // the title follows
  void recordingChanged();
  void playbackChanged();
  void historyEvent(EventKind kind, const std::string& detail);  // a report, a datalog, a drive
  void portChoiceAsked();
  void connectionChanged();                      // a port opened, lost, or that cannot be opened
  void recordingPlayAsked(const QString& file);  // from the vehicle's history
  void historyImageAsked(const HistoryImageAsk& ask);

 private:
  std::string keepRestorePoint(std::span<const std::uint8_t, BlockLength> block, bool& kept);

  QDateTime unitReadAt_;
  bool imageShown_ = false;
  std::string configFileName_ = NewFileName;
  RecordingState recording_;
  PlaybackState playback_;
};

}  // namespace dravo
