// Recording a drive: every accepted live frame as one line of the datalog, marks the
// technician sets (Ctrl+M), started and stopped by Ctrl+R or dravo --log FILE.
#include <QCoreApplication>
#include <QDateTime>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/live/datalog.h"
#include "core/live/playback.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}
}  // namespace

// data/logs/YYYY-MM-DD_HH-MM-SS.csv
std::string Form2::defaultLogPath() const {
  const std::string folder = dataFolder().toStdString() + "/logs";
  std::error_code ec;
  // An error is not reported here: if the folder is missing, the fopen in startRecording fails and
  // tells the technician.
  std::filesystem::create_directories(folder, ec);
  return folder + "/" +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")).toStdString() + ".csv";
}

void Form2::RecordClick() {
  if (recordFile_)
    stopRecording();
  else
    startRecording(defaultLogPath());
}

// Mode "w" empties a file that already exists. RecordClick comes here only when no recording is
// open.
bool Form2::startRecording(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) {
    prompter_->error(text(Msg::RecordFailed, {path, std::strerror(errno)}));
    return false;
  }
  // The file is in place before the writer, whose sink writes through recordFile_.
  recordFile_.reset(file);
  recordPath_ = path;
  // The zero of the recording's time: rows and marks are stored as milliseconds since this moment.
  recordStartMs_ = nowMs();
  recordMarks_ = 0;
  recordWriter_ = std::make_unique<DatalogWriter>(
      [this](std::string_view bytes) {
        // A short write counts as a failure, and fflush leaves nothing waiting in the C library's
        // buffer.
        return std::fwrite(bytes.data(), 1, bytes.size(), recordFile_.get()) == bytes.size() &&
               std::fflush(recordFile_.get()) == 0;
      },
      recordStartMs_);
  // The register image is the one at the start; later edits do not change the header.
  const DatalogHeader header{QCoreApplication::applicationVersion().toStdString(), deviceInUse_,
                             imageOf(RegisterBlock_)};
  recordWriter_->add(datalogHeaderText(header), recordStartMs_);
  RecordFlush.enable();
  // The header is written at once, so a full disk shows now and not in the middle of the drive.
  if (!recordWriter_->flush()) return recordingFailed(), false;
  showNotice(text(Msg::RecordStarted, {path}), 5000);
  return true;
}

void Form2::stopRecording() {
  if (!recordFile_) return;
  // Must come before closeRecording, which destroys the writer. recordPath_ outlives the closing
  // and can still be shown.
  const bool written = recordWriter_->flush();
  closeRecording();
  if (written) showNotice(text(Msg::RecordStopped, {recordPath_}), 5000);
}

// The writer goes before the file its sink uses. An empty recordFile_ is what tells RecordClick
// and recordingStatus that nothing is being recorded.
void Form2::closeRecording() {
  RecordFlush.disable();
  recordWriter_.reset();
  recordFile_.reset();
  refreshConnectionStatus();
}

// The disk is full or the folder gone: one message, and what was written stays.
void Form2::recordingFailed() {
  // Saved first, as closing the file or refreshing the window may change errno. Zero becomes EIO,
  // or the message would give success as the reason.
  const int err = errno;
  closeRecording();
  prompter_->error(text(Msg::RecordFailed, {recordPath_, std::strerror(err ? err : EIO)}));
}

void Form2::liveFrameTaken(const LiveFrame& frame, bool emulationRunning) {
  if (!recordWriter_) return;
  const LiveReadings r = decodeLiveFrame(frame);
  const std::int64_t now = nowMs();
  // A start at 10 000 and a frame at 12 500 give 2500. The emulation code loses its top bit, so
  // 0x85 is stored as 5; the masked range is 0 to 127, and -1 can therefore only mean that
  // emulation is not running.
  const DatalogRow row{now - recordStartMs_,
                       QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString(),
                       r.tps,
                       r.lambda,
                       r.position,
                       selectLoadRegion(RegisterBlock_, r.tps, TPSRising),
                       emulationRunning ? r.emulationCode & 0x7F : -1};
  if (!recordWriter_->add(datalogRowLine(row), now)) recordingFailed();
}

void Form2::MarkClick() {
  if (!recordWriter_) return;
  // The file takes the mark's time from the start of the recording, the chart takes the clock's
  // own time. The first mark is number 1.
  const DatalogMark mark{++recordMarks_, nowMs() - recordStartMs_};
  chartHistory_.addMark({mark.number, nowMs()});
  // A mark is flushed at once and does not wait for the timer. After recordingFailed the writer is
  // gone, so nothing may use it.
  if (!recordWriter_->add(datalogMarkLine(mark), nowMs()) || !recordWriter_->flush())
    return recordingFailed();
  showNotice(text(Msg::RecordMark, {std::to_string(mark.number)}), 3000);
}

void Form2::RecordFlushTimer() {
  if (recordWriter_ && !recordWriter_->flush()) recordingFailed();
}

QString Form2::recordingStatus() const {
  if (!recordFile_) return {};
  return text(Msg::RecordStatus, {clockText(nowMs() - recordStartMs_)});
}

}  // namespace dravo
