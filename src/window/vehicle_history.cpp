/*
 * Keeps the history of the vehicle at the bench: it works out which vehicle a unit belongs to and
 * files what happens to it in a database. Lookups and windows use reader_, while events go through
 * write() to writer_, so either can be missing without stopping the other. open() must come first,
 * as it sets where_ and starts both; close() ends the session and reports what could not be
 * written. Every register block passes through blockRead(), which settles the session and vehicle
 * before the journal's events are written. vehicle_, the writer's session and the status text have
 * to change together.
 */
#include "window/vehicle_history.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>

#include "core/settings/plurals.h"
#include "qt/diagnostics_json.h"
#include "qt/qt_text.h"
#include "window/history_window.h"
#include "window/vehicle_dialog.h"
#include "window/workshop_dialog.h"

namespace dravo {

VehicleHistory::VehicleHistory(Parts parts) : p_(std::move(parts)) {
  p_.status.setText(text(Msg::VehicleUnknown));
}

VehicleHistory::~VehicleHistory() = default;

VehicleDialog* VehicleHistory::vehicleDialog() const { return vehicleDialog_.data(); }
HistoryWindow* VehicleHistory::historyWindow() const { return historyWindow_.data(); }

// --db first, then the technician's choice in the window, then the file beside the *.cfg files.
std::optional<DatabaseLocation> VehicleHistory::location() {
  // The first non-empty value wins. One that cannot be parsed gives no location, and open() then
  // leaves both reader_ and writer_ unset; events still reach sessionChange_ but are not recorded.
  std::string value = p_.options.database;
  if (value.empty()) value = workshopSettings(p_.options).database;
  if (value.empty()) return defaultHistory(p_.options.dataFolder().toStdString());
  std::string problem;
  auto where = parseDatabaseLocation(value, problem);
  if (!where) p_.notices.tellAfterThisEvent(text(Msg::HistoryBadLocation, {withoutPassword(value), problem}));
  return where;
}

void VehicleHistory::open() {
  where_ = location();
  if (!where_) return;
  HistoryStore::Opened opened = HistoryStore::open(*where_);
  if (!opened.notice.empty()) p_.notices.tellAfterThisEvent(QString::fromStdString(opened.notice));
  reader_ = std::move(opened.store);
  if (!reader_) {
    toldUnavailable_ = true;  // the writer's own first failure says nothing new
    // Without the data folder (told already in a box of its own) the status line says it.
    if (QFileInfo(p_.options.dataFolder()).isDir() || where_->kind != DatabaseLocation::Kind::SqliteFile)
      p_.notices.tellAfterThisEvent(QString::fromStdString(opened.problem));
    else
      p_.notices.show(QString::fromStdString(opened.problem));
  }
  // Reached even when reader_ is null, so events are still taken while the database cannot be
  // read.
  startWriter(*where_);
}

void VehicleHistory::startWriter(const DatabaseLocation& where) {
  HistoryWriter::Reports reports{
      [this](const std::string& why) {
        // Queued, so that the notices and toldUnavailable_ are handled on this object's thread,
        // whichever thread the writer reports from. The text is captured by copy because the call
        // runs after the report has returned.
        QMetaObject::invokeMethod(
            this, [this, why] { writerDown(why); }, Qt::QueuedConnection);
      },
      [this] {
        QMetaObject::invokeMethod(
            this, [this] { writerBack(); }, Qt::QueuedConnection);
      },
      {},  // a damaged file was told when the window opened it
      [this](const std::string& why, const std::string& file) {
        QMetaObject::invokeMethod(
            this,
            [this, why, file] {
              p_.notices.tellAfterThisEvent(text(Msg::HistoryRecordSetAside, {why, file}));
            },
            Qt::QueuedConnection);
      }};
  // What the database does not hold yet is kept beside the *.cfg files until it does.
  writer_ = std::make_unique<HistoryWriter>(where, std::move(reports), std::chrono::seconds(5),
                                            outboxFileFor(where, p_.options.dataFolder().toStdString()));
  writer_->startSession(now(), p_.port(), workshopSettings(p_.options).technician);
}

void VehicleHistory::writerDown(const std::string& why) {
  // The flag makes one outage one message: the first failure sets it and tells, and repeats return
  // here until writerBack() clears it. When open() has already set it, the first failure is silent
  // too.
  if (std::exchange(toldUnavailable_, true)) return;
  p_.notices.tellAfterThisEvent(text(Msg::HistoryDown, {why}));
}

void VehicleHistory::writerBack() {
  if (!std::exchange(toldUnavailable_, false)) return;
  p_.notices.show(text(Msg::HistoryBack), 10000);
}

void VehicleHistory::close() {
  // With writer_ reset at the end, a second close() does nothing.
  if (!writer_) return;
  // The end of the session is handed over before the flush, so that it is among the records the
  // flush tries to write.
  writer_->endSession(now());
  // A failed flush with nothing left waiting needs no box. Otherwise keepsWhatWaits() decides
  // whether the records are announced as kept for later or as lost. The writer must live until
  // then, since both answers come from it.
  if (!writer_->flush(std::chrono::seconds(3)) && writer_->waiting() > 0) {
    const std::string records = counted(static_cast<long long>(writer_->waiting()), Counted::Records);
    if (writer_->keepsWhatWaits())
      p_.prompter.message(text(Msg::Caution), text(Msg::HistoryKeptForLater, {records}));
    else
      p_.prompter.error(text(Msg::HistoryLost, {records}));
  }
  writer_.reset();
}

// A server restarted leaves the reading connection dead: a new one is opened, as for a
// history that was not there at all (it may be back).
HistoryStore* VehicleHistory::store() {
  // The reader may be replaced here, which ends the life of a pointer returned earlier; callers
  // should ask again rather than keep one. Null means there is no location or the reopening
  // failed, and its problem text is dropped, so the caller has to say something itself.
  if (reader_ && !reader_->answers()) reader_.reset();
  if (!reader_ && where_) reader_ = HistoryStore::open(*where_).store;
  return reader_.get();
}

std::string VehicleHistory::now() const {
  // UTC text in this format ends in "Z". pickImage() relies on that when it converts to local
  // time; without the mark the text would be read as local already and the hour shown would be
  // off.
  return QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
}

void VehicleHistory::write(HistoryEvent event) {
  // Added before the writer check, so the session's change is followed even with no database. It
  // also has to precede the move below, which gives the event away.
  sessionChange_.add(event);
  if (!writer_) return;
  // A time already set is kept; just an empty one is filled in.
  if (event.time.empty()) event.time = now();
  writer_->record(std::move(event));
}

// The identity rule says who gave the block: another unit begins a session of its own, with
// no vehicle until one is known; the same unit keeps its vehicle, unless after a gap its
// settings are held by the units of several vehicles and nothing else tells them apart.
void VehicleHistory::blockRead(const UnitBlockRead& read) {
  switch (read.identity.verdict) {
    case UnitVerdict::FirstSight: recognise(read.block); break;
    case UnitVerdict::Other:
      unitMayHaveChanged();  // a change waiting for its read-back stays the previous unit's
      newUnit(read.block);
      break;
    case UnitVerdict::Same:
      if (read.purpose == BlockPurpose::Connection && !read.identity.witnessed) askIfTwins(read.block);
      break;
    case UnitVerdict::ChangedElsewhere: break;
  }
  // Comes after the switch, so that with a new unit these events fall into its session and not the
  // previous unit's.
  for (HistoryEvent& e : journal_.blockRead(read.purpose, read.block)) write(std::move(e));
}

void VehicleHistory::newUnit(std::span<const std::uint8_t, BlockLength> block) {
  // Must precede recognise(): that may choose a vehicle at once, and leaving afterwards would
  // clear it again.
  leaveVehicle();
  recognise(block);
}

void VehicleHistory::leaveVehicle() {
  if (writer_) {
    // Ending one session and starting the next keeps later events apart from the vehicle being
    // left. The new session has no vehicle until choose() calls fileUnder().
    writer_->endSession(now());
    writer_->startSession(now(), p_.port(), workshopSettings(p_.options).technician);
  }
  vehicle_.reset();
  sessionChange_ = {};
  showVehicle();
}

void VehicleHistory::askIfTwins(std::span<const std::uint8_t, BlockLength> block) {
  if (!reader_ || !vehicle_) return;
  const std::vector<Vehicle> found = reader_->vehiclesLastHolding(block);
  // With none or one found, the present vehicle stays. From two on, it is dropped and the
  // technician is asked.
  if (found.size() < 2) return;
  leaveVehicle();
  p_.notices.show(text(Msg::UnitsIndistinct, {std::to_string(found.size())}), 20000);
  p_.notices.askAfterThisEvent([this, found] { offer(found); });
}

// Exactly one vehicle whose unit last held this block is chosen; several are offered.
void VehicleHistory::recognise(std::span<const std::uint8_t, BlockLength> block) {
  // Without a reader, or with no vehicle found, vehicle_ is left as it is and nothing is said.
  if (!reader_) return;
  const std::vector<Vehicle> found = reader_->vehiclesLastHolding(block);
  if (found.size() == 1) {
    choose(found[0]);
    p_.notices.show(text(Msg::VehicleRecognised, {found[0].plate}), 10000);
  } else if (found.size() > 1) {
    // The list is captured by copy, because the offer is made after this event, when the local one
    // is gone.
    p_.notices.askAfterThisEvent([this, found] { offer(found); });
  }
}

void VehicleHistory::changeStarted(UnitChange change, const std::string& detail) {
  // The journal may return no event yet: a change that waits for its read-back is written later,
  // from blockRead() or unitMayHaveChanged().
  if (auto e = journal_.changeStarted(change, detail)) write(std::move(*e));
}

void VehicleHistory::diagnosticsRead(const DiagnosticBlock& block) {
  HistoryEvent e;
  e.kind = EventKind::Diagnostics;
  // The decoded values are stored as compact JSON, not the raw block.
  e.detail = QJsonDocument(diagnosticJson(decodeDiagnosticBlock(block)))
                 .toJson(QJsonDocument::Compact)
                 .toStdString();
  write(std::move(e));
}

void VehicleHistory::unitMayHaveChanged() {
  for (HistoryEvent& e : journal_.unitMayHaveChanged()) write(std::move(e));
}

void VehicleHistory::record(EventKind kind, const std::string& detail) {
  HistoryEvent e;
  e.kind = kind;
  e.detail = detail;
  write(std::move(e));
}

void VehicleHistory::choose(const Vehicle& vehicle) {
  vehicle_ = vehicle;
  // Gives the session the vehicle's id. Without this the status line would name the vehicle while
  // the events were filed without it.
  if (writer_) writer_->fileUnder(vehicle.id);
  showVehicle();
  p_.notices.show(text(Msg::VehicleChosen, {vehicle.plate}), 10000);
}

void VehicleHistory::showVehicle() {
  if (!vehicle_) return p_.status.setText(text(Msg::VehicleUnknown));
  const std::string customer = vehicle_->customer.empty() ? "" : " – " + vehicle_->customer;
  p_.status.setText(QString::fromStdString(vehicle_->plate + customer));
}

void VehicleHistory::VehicleClick() {
  if (!vehicleDialog_) {
    // The dialog gets a function rather than a store pointer, so each request passes through
    // store() and can pick up a reopened connection.
    VehicleDialog::Actions actions{[this] { return store(); }, [this](const Vehicle& v) { choose(v); },
                                   [this](const Vehicle& v) { openHistoryOf(v); },
                                   [this] {
                                     auto* workshop = new WorkshopDialog(p_.options, p_.prompter, &p_.window);
                                     workshop->setAttribute(Qt::WA_DeleteOnClose);
                                     workshop->show();
                                   }};
    vehicleDialog_ = new VehicleDialog(std::move(actions), p_.prompter, &p_.window);
  }
  // The dialog is reused while it exists, so a list narrowed by an earlier offer() is widened to
  // all vehicles again.
  vehicleDialog_->offerOnly({});
  vehicleDialog_->show();
  vehicleDialog_->raise();
}

void VehicleHistory::offer(const std::vector<Vehicle>& candidates) {
  VehicleClick();
  // Has to follow VehicleClick(), which creates the dialog if needed and resets its list; in the
  // other order the candidates would be lost.
  vehicleDialog_->offerOnly(candidates);
  p_.notices.show(text(Msg::VehicleSeveral, {std::to_string(candidates.size())}), 10000);
}

void VehicleHistory::HistoryClick() {
  if (!vehicle_) return p_.prompter.message(text(Msg::VehicleDialogTitle), text(Msg::HistoryNoVehicle));
  openHistoryOf(*vehicle_);
}

// What this bench still has to write is written first, so that the window shows it.
void VehicleHistory::openHistoryOf(const Vehicle& vehicle) {
  HistoryStore* history = store();
  if (!history) return p_.prompter.error(text(Msg::HistoryOff));
  flush(500);
  // record() files under the vehicle at the bench, not the one in the window, so for another
  // vehicle the note action is null.
  const bool atBench = vehicle_ && vehicle_->id == vehicle.id;
  HistoryWindow::Actions actions{
      [this](const RegisterImage& image, const QString& when) {
        p_.putOnScreen(image);
        p_.notices.show(text(Msg::HistoryRestored, {when.toStdString()}), 10000);
      },
      [this](const QString& path) { p_.options.showDocument(path); }, p_.playRecording,
      atBench ? std::function<void(const std::string&)>(
                    [this](const std::string& note) { record(EventKind::Note, note); })
              : nullptr};
  // One history window at a time: the previous one is closed, and the new one is given the events
  // as read now.
  if (historyWindow_) historyWindow_->close();
  historyWindow_ = new HistoryWindow(vehicle, history->events(vehicle.id), p_.settings.RegisterNames,
                                     std::move(actions), &p_.window);
  historyWindow_->setAttribute(Qt::WA_DeleteOnClose);
  historyWindow_->show();
}

std::optional<std::pair<RegisterImage, QString>> VehicleHistory::pickImage() {
  HistoryStore* history = store();
  if (!vehicle_ || !history)
    return p_.prompter.message(text(Msg::CompareTitle), text(Msg::HistoryNoVehicle)), std::nullopt;
  flush(500);
  std::vector<HistoryEvent> kept = history->events(vehicle_->id);
  // Filtering before the rows are built keeps kept and items in step, so one index serves both. If
  // of five events the second and fifth have an image, two rows remain and picked 1 is the fifth
  // event. It also makes the dereference of image at the end valid.
  std::erase_if(kept, [](const HistoryEvent& e) { return !e.image; });
  QStringList items;
  for (const HistoryEvent& e : kept)
    items << QStringLiteral("%1  %2").arg(
        QDateTime::fromString(QString::fromStdString(e.time), Qt::ISODate)
            .toLocalTime()
            .toString(QStringLiteral("d. M. yyyy HH:mm:ss")),
        QString::fromStdString(timelineEntry(e, p_.settings.RegisterNames).caption));
  if (items.isEmpty())
    return p_.prompter.message(text(Msg::CompareTitle), text(Msg::CompareHistoryEmpty)), std::nullopt;
  const int picked =
      p_.prompter.pickItem(text(Msg::CompareTitle), text(Msg::HistoryTitle, {vehicle_->plate}), items);
  // A negative index means that nothing was picked.
  if (picked < 0) return std::nullopt;
  return std::pair{*kept[static_cast<std::size_t>(picked)].image, items[picked]};
}

}  // namespace dravo
