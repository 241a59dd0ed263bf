// Playing a recording back through the chart and the readout page, as if it came from the
// unit. The unit is not polled meanwhile; leaving playback resumes polling.
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/settings/ini_file.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}
// 512u << 20 is 536 870 912 bytes, which still fits a 32-bit unsigned; 4096u << 20 would wrap to
// 0.
constexpr std::size_t MaxLogBytes = 512u << 20;  // some ten days of frames at the line's limit
}  // namespace

// An empty path starts nothing, so a recording already loaded stays as it is.
void Form2::PlaybackOpenClick() {
  const QString path = prompter_->openFileName({text(Msg::PlaybackOpenTitle),
                                                text(Msg::PlaybackFilter),
                                                dataFolder() + QStringLiteral("/logs"),
                                                {},
                                                {}});
  if (!path.isEmpty()) startPlayback(path.toStdString());
}

// Every refusal comes before the first member is assigned, so a file that is turned down leaves an
// earlier playback untouched.
bool Form2::startPlayback(const std::string& path) {
  if (!QFileInfo(QString::fromStdString(path)).isFile())
    return prompter_->error(text(Msg::PlaybackCannotRead, {path, message(Msg::FileNotRegular, {path})})),
           false;
  const auto content = readFilePrefix(path, MaxLogBytes);
  if (!content) return prompter_->error(text(Msg::PlaybackCannotRead, {path, std::strerror(errno)})), false;
  DatalogRead log = readDatalog(*content);
  // A damaged line is reported but does not stop playback: the rows that were read are used, and
  // only a log without rows is refused.
  if (log.badLine > 0)
    prompter_->message(text(Msg::Caution),
                       text(Msg::PlaybackDamaged, {path, std::to_string(log.badLine), log.problem}));
  if (log.rows.empty())
    return prompter_->message(text(Msg::Caution), text(Msg::PlaybackEmpty, {path})), false;
  // showPlaybackRows walks the marks with one index and PlaybackSeek searches them by halves, so
  // both need them in time order. The stable sort keeps marks of the same millisecond in file
  // order.
  playbackMarks_ = std::move(log.marks);
  std::stable_sort(playbackMarks_.begin(), playbackMarks_.end(),
                   [](const DatalogMark& a, const DatalogMark& b) { return a.ms < b.ms; });
  playback_ = std::make_unique<PlaybackClock>(std::move(log.rows));
  playbackName_ = QFileInfo(QString::fromStdString(path)).fileName();
  // The seek clears what the chart held and sets nextPlaybackMark_, which may still count through
  // an earlier recording. front() relies on the check for empty rows above.
  PlaybackSeek(playback_->rows().front().ms);
  playback_->play(nowMs());
  PlaybackTick.enable();
  refreshConnectionStatus();
  return true;
}

// Also called by PlaybackSeek, to add what has come due since the seek. When nothing is due, first
// equals last and nothing is drawn.
void Form2::PlaybackTimer() {
  if (!playback_) return;
  const PlaybackClock::Due due = playback_->advance(nowMs());
  showPlaybackRows(due.first, due.last);
}

// The rows go to the chart with the marks among them; the last one to the readout page.
void Form2::showPlaybackRows(std::size_t first, std::size_t last) {
  const auto& rows = playback_->rows();
  for (std::size_t i = first; i < last; ++i) {
    // Marks up to a row's time go in before that row, and the index lives on between calls, so a
    // mark is added once per pass. With marks at 1000 and 1500 and rows at 1000 and 2000 the order
    // is mark, row, mark, row.
    for (; nextPlaybackMark_ < playbackMarks_.size() && playbackMarks_[nextPlaybackMark_].ms <= rows[i].ms;
         ++nextPlaybackMark_)
      chartHistory_.addMark({playbackMarks_[nextPlaybackMark_].number, playbackMarks_[nextPlaybackMark_].ms});
    chartHistory_.add(chartSampleOf(rows[i]));
  }
  // An empty range has no last row, and last - 1 would wrap when last is 0.
  if (last > first) ShowLiveValues(liveFrameOf(rows[last - 1]));
}

// The chart is drawn again from the span before the new place.
void Form2::PlaybackSeek(std::int64_t recordingMs) {
  if (!playback_) return;
  playback_->seek(recordingMs, nowMs());
  chartHistory_.clear();
  const auto& rows = playback_->rows();
  // Before KeepMs has been played this may be negative; the search then simply gives the first
  // row.
  const std::int64_t from = playback_->positionMs() - ChartHistory::KeepMs;
  const auto first = std::lower_bound(rows.begin(), rows.end(), from,
                                      [](const DatalogRow& r, std::int64_t t) { return r.ms < t; });
  // The index must be moved with the place: after a seek backwards the marks already passed would
  // otherwise be missing from the redrawn chart.
  nextPlaybackMark_ = static_cast<std::size_t>(
      std::lower_bound(playbackMarks_.begin(), playbackMarks_.end(), from,
                       [](const DatalogMark& m, std::int64_t t) { return m.ms < t; }) -
      playbackMarks_.begin());
  showPlaybackRows(static_cast<std::size_t>(first - rows.begin()), playback_->nextRow());
  PlaybackTimer();
  refreshConnectionStatus();
}

void Form2::PlaybackPlayClick() {
  if (!playback_) return;
  if (playback_->playing())
    playback_->pause(nowMs());
  else
    playback_->play(nowMs());
  // The chart still holds the previous pass and the mark index stands behind it; the seek resets
  // both.
  if (playback_->nextRow() == 0) PlaybackSeek(playback_->positionMs());  // played again from the start
  refreshConnectionStatus();
}

void Form2::PlaybackSpeedChange(int speed) {
  if (playback_) playback_->setSpeed(speed, nowMs());
  refreshConnectionStatus();
}

void Form2::PlaybackLeaveClick() {
  if (!playback_) return;
  playback_.reset();
  PlaybackTick.disable();
  chartHistory_.clear();
  refreshConnectionStatus();
}

// Without a recording the default state is returned. front() needs no check, because startPlayback
// never keeps an empty recording.
PlaybackState Form2::playbackState() const {
  if (!playback_) return {};
  return {true,
          playback_->playing(),
          playback_->speed(),
          playback_->positionMs(),
          playback_->rows().front().ms,
          playback_->lengthMs()};
}

// To be called only while a recording is loaded: playback_ is used here without a check.
QString Form2::playbackStatus() const {
  return text(Msg::PlaybackStatus,
              {playbackName_.toStdString(), std::to_string(playback_->speed()),
               clockText(playback_->positionMs()), clockText(playback_->lengthMs()),
               message(playback_->playing() ? Msg::PlaybackPlaying : Msg::PlaybackPaused)});
}

}  // namespace dravo
