/*
 * Writes a drive to a datalog file: a header, then rows, marks and image lines, all through one
 * DatalogWriter whose sink writes to file_. startRecording() opens the file and writes the header,
 * frames then arrive by signal, and a timer flushes what is waiting. A failed write ends in
 * recordingFailed(), which closes the recording, so a caller must return after it because writer_
 * is null by then.
 */
#include "window/parts/recording.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/live/playback.h"
#include "core/settings/system_errors.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

DriveRecording::DriveRecording(BenchModel& model) : m_(model) {
  RecordFlush.onTick([this] { RecordFlushTimer(); });
  connect(&m_.unit, &UnitNews::frameTaken, this, &DriveRecording::frameTaken);
}

DriveRecording::~DriveRecording() {
  // Done in the body, while file_ is still open for the writer's sink.
  if (writer_) writer_->flush();
}

// data/logs/YYYY-MM-DD_HH-MM-SS.csv
std::string DriveRecording::defaultLogPath() const {
  const std::string folder = m_.options.dataFolder().toStdString() + "/logs";
  std::error_code ec;
  // A failure is not told here; it shows when startRecording() cannot open the file.
  std::filesystem::create_directories(folder, ec);
  return folder + "/" +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString() + ".csv";
}

void DriveRecording::RecordClick() {
  if (file_)
    stopRecording();
  else
    startRecording(defaultLogPath());
}

bool DriveRecording::startRecording(const std::string& path) {
  // An existing file at this path is emptied.
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return m_.prompter.error(text(WindowMsg::RecordFailed, {path, systemErrorText(errno)})), false;
  // Set before the writer is made, since its sink writes through file_.
  file_.reset(file);
  path_ = path;
  startMs_ = m_.clock.nowMs();
  lastRowMs_ = 0;
  marks_ = 0;
  writer_ = std::make_unique<DatalogWriter>(
      [this](std::string_view bytes) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size() &&
               std::fflush(file_.get()) == 0;
      },
      startMs_);
  // What the unit drives with, once its block has been read: until then an image line follows.
  imageWritten_ = m_.image.memory().ramKnown() ? std::optional(imageOf(m_.image.unitImage())) : std::nullopt;
  const DatalogHeader header{QCoreApplication::applicationVersion().toStdString(), m_.deviceInUse,
                             imageWritten_};
  writer_->add(datalogHeaderText(header), startMs_);
  RecordFlush.enable();
  // The header is flushed at once, so a full disk shows before the recording is announced.
  // recording().running is still false then, and closeRecording() reports no log to the history.
  if (!writer_->flush()) return recordingFailed(), false;
  m_.setRecording({true, startMs_});
  m_.notices.show(text(WindowMsg::RecordStarted, {path}), 5000);
  return true;
}

void DriveRecording::stopRecording() {
  if (!file_) return;
  // Flushed first, because closeRecording() drops the writer.
  const bool written = writer_->flush();
  closeRecording();
  if (written) m_.notices.show(text(WindowMsg::RecordStopped, {path_}), 5000);
}

void DriveRecording::closeRecording() {
  RecordFlush.disable();
  writer_.reset();
  file_.reset();
  // The datalog's file, with its marks; one whose start failed holds nothing to keep.
  if (m_.recording().running) emit m_.historyEvent(EventKind::Log, path_);
  m_.setRecording({});
}

// The disk is full or the folder gone: one message, and what was written stays.
void DriveRecording::recordingFailed() {
  // Taken before closing, which can overwrite errno. If it is 0, an input/output error is named
  // instead.
  const int err = errno;
  closeRecording();
  m_.prompter.error(text(WindowMsg::RecordFailed, {path_, systemErrorText(err ? err : EIO)}));
}

// Each row at the time its frame came (one held back comes a poll late), never before the row
// before it.
void DriveRecording::frameTaken(const LinkListener::TakenFrame& taken,
                                const std::optional<RegisterImage>& unitImage) {
  if (!writer_) return;
  const std::int64_t now = m_.clock.nowMs();
  // Milliseconds since the start. Started at 10000, a frame 80 ms old at 10500 gets 420, or 450 if
  // the last row had 450. One that came before the start gets 0.
  const std::int64_t ms = lastRowMs_ = std::max(lastRowMs_, now - taken.ageMs - startMs_);
  // An image that becomes unknown counts as a change too, and gets its line before the row.
  if (unitImage != imageWritten_) {
    imageWritten_ = unitImage;
    if (!writer_->add(datalogImageLine(unitImage, ms), now)) return recordingFailed();
  }
  DatalogRow row = datalogRowOf(
      taken.frame, ms,
      QDateTime::currentDateTime().addMSecs(-taken.ageMs).toString(Qt::ISODateWithMs).toStdString(),
      m_.image.unitImage(), m_.image.tpsRising(), taken.emulationRunning);
  // Held-back frames are written as well, flagged so that playback can pass over them.
  row.shown = taken.shown;
  if (!writer_->add(datalogRowLine(row), now)) recordingFailed();
}

void DriveRecording::MarkClick() {
  if (!writer_) return;
  const std::int64_t now = m_.clock.nowMs();
  // Numbers start at 1 in each recording. The file takes the time since the start, the chart the
  // clock's own: started at 10000, a mark at 12500 is 2500 in the file and 12500 on the chart.
  const DatalogMark mark{++marks_, now - startMs_};
  m_.chartHistory.addMark({mark.number, now});
  if (!writer_->add(datalogMarkLine(mark), now) || !writer_->flush()) return recordingFailed();
  m_.notices.show(text(WindowMsg::RecordMark, {std::to_string(mark.number)}), 3000);
}

void DriveRecording::RecordFlushTimer() {
  if (writer_ && !writer_->flush()) recordingFailed();
}

}  // namespace dravo
