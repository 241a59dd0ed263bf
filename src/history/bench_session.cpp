/*
 * Hands the bench's events to the history writer and brings the writer's reports back as queued
 * calls in this object's thread. down() and back() share toldUnavailable_, so an outage is told
 * once and its end only when the outage was told. Before start() and after close() there is no
 * writer, and events are dropped.
 */
#include "history/bench_session.h"

#include <QDateTime>

#include "core/history/history_messages.h"
#include "core/settings/plurals.h"

namespace dravo {

std::string BenchSession::now() {
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

void BenchSession::start(const DatabaseLocation& where, const std::string& dataFolder) {
  // The reports are queued with this object as context, so they touch its fields only in its own
  // thread; each text is captured by value because it is used after the report has returned.
  const auto inBench = [this](std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
  };
  HistoryWriter::Reports reports{
      [this, inBench](const std::string& why) { inBench([this, why] { down(why); }); },
      [this, inBench] { inBench([this] { back(); }); },
      [this, inBench](const std::string& notice) {  // the writer was the first to find the file damaged
        inBench([this, notice] { p_.tell(notice, Telling::Failure, 0); });
      },
      [this, inBench](const std::string& why, const std::string& file) {
        inBench([this, why, file] {
          p_.tell(message(HistoryMsg::RecordSetAside, {why, file}), Telling::Failure, 0);
        });
      }};
  writer_ = std::make_unique<HistoryWriter>(where, std::move(reports), std::chrono::seconds(5),
                                            outboxFileFor(where, dataFolder));
  writer_->startSession(now(), p_.port(), p_.technician());
}

void BenchSession::record(HistoryEvent event) {
  if (!writer_) return;
  if (event.time.empty()) event.time = now();
  writer_->record(std::move(event));
}

void BenchSession::fileUnder(std::int64_t vehicleId) {
  if (writer_) writer_->fileUnder(vehicleId);
}

void BenchSession::fileUnder(const std::string& plate) {
  if (writer_) writer_->fileUnder(plate);
}

void BenchSession::beginAnew() {
  if (!writer_) return;
  writer_->endSession(now());
  // The port and the technician are asked for again, so the new session carries those of this
  // moment.
  writer_->startSession(now(), p_.port(), p_.technician());
}

std::function<bool(std::chrono::milliseconds)> BenchSession::flusher() const {
  if (!writer_) return [](std::chrono::milliseconds) { return true; };
  return writer_->flusher();
}

void BenchSession::historyOpened(bool failureTold) {
  opened_ = true;
  if (failureTold) toldUnavailable_ = true;
  // Comes after the flag is set: with failureTold true, down() finds toldUnavailable_ set and
  // stays silent; with false, the held reason is told now.
  if (const auto held = std::exchange(heldDown_, std::nullopt)) down(*held);
}

void BenchSession::down(const std::string& why) {
  if (!opened_) return void(heldDown_ = why);
  if (std::exchange(toldUnavailable_, true)) return;
  p_.tell(message(HistoryMsg::Down, {why}), Telling::Failure, 0);
}

void BenchSession::back() {
  // An outage that ends before the first opening is answered is forgotten untold.
  heldDown_.reset();
  if (!std::exchange(toldUnavailable_, false)) return;
  p_.tell(message(HistoryMsg::Back), Telling::Notice, 10000);
}

void BenchSession::close() {
  if (!writer_) return;
  writer_->endSession(now());
  // A flush that timed out counts as trouble only if records still wait.
  if (!writer_->flush(std::chrono::seconds(3)) && writer_->waiting() > 0) {
    const std::string records = counted(static_cast<long long>(writer_->waiting()), Counted::Records);
    if (writer_->keepsWhatWaits())
      p_.tell(message(HistoryMsg::KeptForLater, {records}), Telling::KeptAtClosing, 0);
    else
      p_.tell(message(HistoryMsg::Lost, {records}), Telling::LostAtClosing, 0);
  }
  writer_.reset();
}

}  // namespace dravo
