/*
 * Passes the bench's events to a HistoryWriter and brings the writer's reports back to the window.
 * Without a writer, before start() and after close(), events are dropped and flushing counts as
 * done. An outage is told once until the database is back, and is held until historyOpened() says
 * whether the window has already told it.
 */
#include "window/parts/bench_session.h"

#include <QDateTime>
#include <cstdio>

#include "core/settings/plurals.h"
#include "qt/qt_text.h"
#include "toolkit/termination.h"
#include "window/dialogs/workshop_dialog.h"
#include "window/window_messages.h"

namespace dravo {

std::string BenchSession::now() {
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

void BenchSession::start(const DatabaseLocation& where) {
  // The writer calls from its own thread. Queued on this object, the work runs in the object's
  // thread and is dropped if the object is gone by then. The texts are captured by value because
  // the work outlasts the call.
  const auto inWindow = [this](std::function<void()> work) {
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
  };
  // Matched by position: down, back, damaged file, record set aside. The first and third both take
  // one string, so swapping them would still compile.
  HistoryWriter::Reports reports{
      [this, inWindow](const std::string& why) { inWindow([this, why] { down(why); }); },
      [this, inWindow] { inWindow([this] { back(); }); },
      [this, inWindow](const std::string& notice) {  // the writer was the first to find the file damaged
        inWindow([this, notice] { p_.notices.tellAfterThisEvent(QString::fromStdString(notice)); });
      },
      [this, inWindow](const std::string& why, const std::string& file) {
        inWindow([this, why, file] {
          p_.notices.tellAfterThisEvent(text(WindowMsg::HistoryRecordSetAside, {why, file}));
        });
      }};
  // What the database does not hold yet is kept beside the *.cfg files until it does.
  writer_ = std::make_unique<HistoryWriter>(where, std::move(reports), std::chrono::seconds(5),
                                            outboxFileFor(where, p_.options.dataFolder().toStdString()));
  writer_->startSession(now(), p_.port(), workshopSettings(p_.options).technician);
}

void BenchSession::record(HistoryEvent event) {
  if (!writer_) return;
  // Stamped on handing over, so a record that waits for the database keeps the time of its event.
  if (event.time.empty()) event.time = now();
  writer_->record(std::move(event));
}

void BenchSession::fileUnder(std::int64_t vehicleId) {
  if (writer_) writer_->fileUnder(vehicleId);
}

void BenchSession::beginAnew() {
  if (!writer_) return;
  writer_->endSession(now());
  // Port and technician are read again here, so the new session gets the present ones.
  writer_->startSession(now(), p_.port(), workshopSettings(p_.options).technician);
}

std::function<bool(std::chrono::milliseconds)> BenchSession::flusher() const {
  if (!writer_) return [](std::chrono::milliseconds) { return true; };
  return writer_->flusher();
}

void BenchSession::historyOpened(bool failureTold) {
  // Both flags are set before the held failure is replayed: without opened_, down() would hold it
  // again, and with failureTold true, down() finds toldUnavailable_ set and stays silent.
  opened_ = true;
  if (failureTold) toldUnavailable_ = true;
  if (const auto held = std::exchange(heldDown_, std::nullopt)) down(*held);
}

void BenchSession::down(const std::string& why) {
  if (!opened_) return void(heldDown_ = why);
  if (std::exchange(toldUnavailable_, true)) return;
  p_.notices.tellAfterThisEvent(text(WindowMsg::HistoryDown, {why}));
}

// A failure that ends while still held is forgotten, and neither it nor the recovery is told.
void BenchSession::back() {
  heldDown_.reset();
  if (!std::exchange(toldUnavailable_, false)) return;
  p_.notices.show(text(WindowMsg::HistoryBack), 10000);
}

void tellAtClosing(Prompter& prompter, const QString& told, bool lost) {
  if (TerminationWatch::closingOnRequest())
    std::fprintf(stderr, "dravo: %s\n", qPrintable(told));
  else if (lost)
    prompter.error(told);
  else
    prompter.message(text(WindowMsg::Caution), told);
}

void BenchSession::close() {
  if (!writer_) return;
  // Ended before the flush, so the wait of up to 3 seconds covers the session's end too. If the
  // flush fails but nothing is left waiting, nothing is told.
  writer_->endSession(now());
  if (!writer_->flush(std::chrono::seconds(3)) && writer_->waiting() > 0) {
    const std::string records = counted(static_cast<long long>(writer_->waiting()), Counted::Records);
    const QString told =
        text(writer_->keepsWhatWaits() ? WindowMsg::HistoryKeptForLater : WindowMsg::HistoryLost, {records});
    if (TerminationWatch::closingOnRequest())
      std::fprintf(stderr, "dravo: %s\n", qPrintable(told));  // nobody may be there to click
    else if (writer_->keepsWhatWaits())
      p_.prompter.message(text(WindowMsg::Caution), told);
    else
      p_.prompter.error(told);
  }
  writer_.reset();
}

}  // namespace dravo
