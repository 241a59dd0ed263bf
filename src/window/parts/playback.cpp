/*
 * Reads a recording into rows, marks and unit images, then feeds them to the chart, the played
 * drive and the readout as the clock makes them due. startPlayback() fills the shared state, and
 * PlaybackSeek() must run on it before the clock plays, since it clears the chart and places
 * nextMark_. From then on the tick asks the clock for due rows and hands them to showRows(). A
 * null clock_ means no playback, and the controls then leave the chart alone.
 */
#include "window/parts/playback.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/live/log_messages.h"
#include "core/settings/ini_file.h"
#include "core/settings/settings_messages.h"
#include "core/settings/system_errors.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
constexpr std::size_t MaxLogBytes = 512u << 20;  // some ten days of frames at the line's limit
}

Playback::Playback(BenchModel& model) : m_(model) {
  PlaybackTick.onTick([this] { PlaybackTimer(); });
  connect(&m_, &BenchModel::recordingPlayAsked, this,
          [this](const QString& file) { startPlayback(file.toStdString()); });
}

void Playback::PlaybackOpenClick() {
  const QString path = m_.prompter.openFileName({text(WindowMsg::PlaybackOpenTitle),
                                                 text(WindowMsg::PlaybackFilter),
                                                 m_.options.dataFolder() + QStringLiteral("/logs"),
                                                 {},
                                                 {}});
  if (!path.isEmpty()) startPlayback(path.toStdString());
}

// No value comes back only after the technician has been told why, so callers need not report it
// again.
std::optional<DatalogRead> Playback::readRecording(const std::string& path) {
  if (!QFileInfo(QString::fromStdString(path)).isFile())
    return m_.prompter.error(
               text(WindowMsg::PlaybackCannotRead, {path, message(SettingsMsg::FileNotRegular, {path})})),
           std::nullopt;
  const auto content = readFilePrefix(path, MaxLogBytes);
  if (!content)
    return m_.prompter.error(text(WindowMsg::PlaybackCannotRead, {path, systemErrorText(errno)})),
           std::nullopt;
  DatalogRead log = readDatalog(*content);
  // A damaged line is told but does not end the reading: the rows that were read still play.
  if (log.badLine > 0)
    m_.prompter.message(text(WindowMsg::Caution),
                        text(LogMsg::PlaybackDamaged, {path, std::to_string(log.badLine), log.problem}));
  // A recording without rows stops here, because startPlayback() and playbackState() take
  // rows().front() unchecked.
  if (log.rows.empty())
    return m_.prompter.message(text(WindowMsg::Caution), text(WindowMsg::PlaybackEmpty, {path})),
           std::nullopt;
  return log;
}

// A recording that cannot be read returns before any member changes, so one already playing goes
// on.
bool Playback::startPlayback(const std::string& path) {
  std::optional<DatalogRead> log = readRecording(path);
  if (!log) return false;
  marks_ = std::move(log->marks);
  // showRows() walks the marks in order and PlaybackSeek() searches them by halves, so both need
  // them sorted by time. Marks of equal time keep their order.
  std::stable_sort(marks_.begin(), marks_.end(),
                   [](const DatalogMark& a, const DatalogMark& b) { return a.ms < b.ms; });
  clock_ = std::make_unique<PlaybackClock>(std::move(log->rows));
  images_ = std::move(log->images);
  // No image has this index, so the first shown row that names an image brings it to the screen,
  // even image 0.
  shownImage_ = -1;
  name_ = QFileInfo(QString::fromStdString(path)).fileName();
  PlaybackSeek(clock_->rows().front().ms);
  clock_->play(m_.clock.nowMs());
  PlaybackTick.enable();
  m_.setPlayback(playbackState());
  return true;
}

void Playback::PlaybackTimer() {
  if (!clock_) return;
  const PlaybackClock::Due due = clock_->advance(m_.clock.nowMs());
  // The range is half open: the row at due.last is not shown yet.
  showRows(due.first, due.last);
  m_.setPlayback(playbackState());
}

// The rows go to the chart with the marks among them; the last one to the readout page, shown
// against the thresholds, markers and regions of the unit recorded (a recording without its
// image: against the screen's).
void Playback::showRows(std::size_t first, std::size_t last) {
  const auto& rows = clock_->rows();
  const DatalogRow* shown = nullptr;
  for (std::size_t i = first; i < last; ++i) {
    // Marks up to a row's time go in before the row, also when the row itself is held back. With
    // marks at 1000 and 1500 and rows at 980, 1200 and 1600, the first goes before row 1200, the
    // second before row 1600. nextMark_ lives on between calls, so a mark is not added twice by
    // successive ticks.
    for (; nextMark_ < marks_.size() && marks_[nextMark_].ms <= rows[i].ms; ++nextMark_)
      m_.chartHistory.addMark({marks_[nextMark_].number, marks_[nextMark_].ms});
    if (!rows[i].shown) continue;  // held back as noise when it was recorded
    m_.chartHistory.add(chartSampleOf(rows[i]));
    m_.playedDrive.addRecorded(images_, rows[i]);
    shown = &rows[i];
  }
  if (!shown) return;
  // Only the last shown row counts: if the batch passes through images 0, 1 and 2, just image 2 is
  // put up. A negative index means the row has no image, and the screen's stays. The image changes
  // before the frame is shown, so the readout is judged against the right one.
  if (shown->image >= 0 && shown->image != shownImage_)
    m_.changeImage({ImageSource::Playback, images_[static_cast<std::size_t>(shownImage_ = shown->image)]});
  m_.live.show(liveFrameOf(*shown));
}

// The chart is drawn again from the span before the new place.
void Playback::PlaybackSeek(std::int64_t recordingMs) {
  if (!clock_) return;
  clock_->seek(recordingMs, m_.clock.nowMs());
  m_.chartHistory.clear();
  const auto& rows = clock_->rows();
  const std::int64_t from = clock_->positionMs() - ChartHistory::KeepMs;
  // The first row inside the chart's span. Rows before it go to the played drive alone; those from
  // it up to nextRow() reach both through showRows(), so none is added twice.
  const auto first = std::lower_bound(rows.begin(), rows.end(), from,
                                      [](const DatalogRow& r, std::int64_t t) { return r.ms < t; });
  m_.playedDrive.clear();  // the coach judges from the recording's start, the chart shows its last minutes
  for (auto row = rows.begin(); row != first; ++row) m_.playedDrive.addRecorded(images_, *row);
  // Set anew on each seek: after a jump back the old index would lie past marks that must be drawn
  // again.
  nextMark_ = static_cast<std::size_t>(
      std::lower_bound(marks_.begin(), marks_.end(), from,
                       [](const DatalogMark& m, std::int64_t t) { return m.ms < t; }) -
      marks_.begin());
  showRows(static_cast<std::size_t>(first - rows.begin()), clock_->nextRow());
  PlaybackTimer();
  m_.setPlayback(playbackState());
}

void Playback::PlaybackPlayClick() {
  if (!clock_) return;
  if (clock_->playing())
    clock_->pause(m_.clock.nowMs());
  else
    clock_->play(m_.clock.nowMs());
  // With no row behind the clock, the chart may still hold the former run; the seek clears it.
  if (clock_->nextRow() == 0) PlaybackSeek(clock_->positionMs());  // played again from the start
  m_.setPlayback(playbackState());
}

void Playback::PlaybackSpeedChange(int speed) {
  if (clock_) clock_->setSpeed(speed, m_.clock.nowMs());
  m_.setPlayback(playbackState());
}

void Playback::PlaybackLeaveClick() {
  if (!clock_) return;
  // From here playbackState() gives the empty state, which the last call passes on.
  clock_.reset();
  PlaybackTick.disable();
  m_.chartHistory.clear();
  m_.playedDrive.clear();
  m_.leavePlayback();
  m_.setPlayback(playbackState());
}

PlaybackState Playback::playbackState() const {
  if (!clock_) return {};
  return {true,
          clock_->playing(),
          clock_->speed(),
          clock_->positionMs(),
          clock_->rows().front().ms,
          clock_->lengthMs(),
          name_.toStdString()};
}

}  // namespace dravo
