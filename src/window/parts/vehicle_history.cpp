#include "window/parts/vehicle_history.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>

#include "core/history/history_messages.h"
#include "qt/diagnostics_json.h"
#include "qt/qt_text.h"
#include "window/dialogs/history_pick.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/dialogs/workshop_dialog.h"
#include "window/window_messages.h"

namespace dravo {

VehicleHistory::VehicleHistory(BenchModel& model, QLabel& status, QWidget& window)
    : m_(model),
      status_(status),
      window_(window),
      session_({m_.options, m_.prompter, m_.notices, [this] { return m_.deviceInUse; }}),
      reads_(m_.options, m_.notices, session_) {
  status_.setText(text(WindowMsg::VehicleUnknown));
  // What happened with the unit, and the window's own events: the restore point a block was
  // kept as comes with the block, so that a change's event names its file.
  connect(&m_.unit, &UnitNews::registersRead, this,
          [this](const UnitBlockRead& read, const std::string& file) {
            if (!file.empty()) journal_.restorePointKept(file);
            blockRead(read);
          });
  connect(&m_.unit, &UnitNews::changeStarted, this, &VehicleHistory::changeStarted);
  connect(&m_.unit, &UnitNews::diagnosticsRead, this, &VehicleHistory::diagnosticsRead);
  connect(&m_.unit, &UnitNews::mayHaveChanged, this, &VehicleHistory::unitMayHaveChanged);
  connect(&m_, &BenchModel::historyEvent, this, &VehicleHistory::record);
  connect(&m_, &BenchModel::historyImageAsked, this, &VehicleHistory::pickImage);
}

// The compare's "z historie…": an image kept in the history of the vehicle at the bench.
void VehicleHistory::pickImage(const HistoryImageAsk& ask) {
  if (!m_.vehicle) {
    m_.prompter.message(text(WindowMsg::CompareTitle), text(WindowMsg::HistoryNoVehicle));
    return ask.picked(std::nullopt);
  }
  reads_.eventsOf(m_.vehicle->id, [this, vehicle = *m_.vehicle, ask](HistoryReads::Events events) {
    if (!ask.wanted()) return ask.picked(std::nullopt);
    if (!events) m_.prompter.error(text(WindowMsg::HistoryOff));
    ask.picked(events ? pickHistoryImage(std::move(*events), vehicle, m_.prompter, m_.settings.RegisterNames)
                      : std::nullopt);
  });
}

VehicleHistory::~VehicleHistory() = default;

namespace {
// --db first, then the technician's choice in the window, then the file beside the *.cfg files.
std::optional<DatabaseLocation> location(const WindowOptions& options, Notices& notices) {
  std::string value = options.database;
  if (value.empty()) value = workshopSettings(options).database;
  if (value.empty()) return defaultHistory(options.dataFolder().toStdString());
  std::string problem;
  auto where = parseDatabaseLocation(value, problem);
  if (!where) notices.tellAfterThisEvent(text(HistoryMsg::BadLocation, {withoutPassword(value), problem}));
  return where;
}
// The status line's VehicleStatus: the plate and the customer, or "neznámé vozidlo".
void showVehicle(QLabel& status, const std::optional<Vehicle>& vehicle) {
  if (!vehicle) return status.setText(text(WindowMsg::VehicleUnknown));
  const std::string customer = vehicle->customer.empty() ? "" : " – " + vehicle->customer;
  status.setText(QString::fromStdString(vehicle->plate + customer));
}
}  // namespace

VehicleDialog* VehicleHistory::vehicleDialog() const { return vehicleDialog_.data(); }
HistoryWindow* VehicleHistory::historyWindow() const { return historyWindow_.data(); }

void VehicleHistory::open() {
  where_ = location(m_.options, m_.notices);
  if (!where_) return;
  session_.start(*where_);
  reads_.open(*where_);
}

// A vehicle the dialog still saves is waited for a moment; one the database has not taken is
// said: unlike the session's records, it is kept nowhere else.
void VehicleHistory::close() {
  if (vehicleDialog_ && vehicleDialog_->writing()) {
    reads_.settle(std::chrono::seconds(3));
    QCoreApplication::sendPostedEvents(&reads_);  // its answer, if it came
    if (vehicleDialog_ && vehicleDialog_->writing())
      tellAtClosing(m_.prompter, text(WindowMsg::VehicleNotSaved, {vehicleDialog_->plateInForm()}), true);
  }
  reads_.close();
  session_.close();
}

void VehicleHistory::write(HistoryEvent event) {
  m_.sessionChange.add(event);
  session_.record(std::move(event));
}

// The identity rule says who gave the block: another unit begins a session of its own, with
// no vehicle until one is known; the same unit keeps its vehicle, unless after a gap its
// settings are held by the units of several vehicles and nothing else tells them apart.
void VehicleHistory::blockRead(const UnitBlockRead& read) {
  switch (read.identity.verdict) {
    case UnitVerdict::FirstSight: recognise(read.block); break;
    case UnitVerdict::Other:
      unitMayHaveChanged();  // a change waiting for its read-back stays the previous unit's
      leaveVehicle();
      recognise(read.block);
      break;
    case UnitVerdict::Same:
      if (read.purpose == BlockPurpose::Connection && !read.identity.witnessed) askIfTwins(read.block);
      break;
    case UnitVerdict::ChangedElsewhere: break;
  }
  for (HistoryEvent& e : journal_.blockRead(read.purpose, read.block)) write(std::move(e));
}

void VehicleHistory::leaveVehicle() {
  session_.beginAnew();
  m_.vehicle.reset();
  m_.sessionChange = {};
  vehicleChanged();
  if (vehicleDialog_ && vehicleDialog_->isVisible())
    vehicleDialog_->offerOnly({});  // an offer was the unit's that left
}

// What was asked or opened for the vehicle before has no say over the one now at the bench.
void VehicleHistory::vehicleChanged() {
  ++vehicleTurn_;
  showVehicle(status_, m_.vehicle);
  if (historyWindow_)
    historyWindow_->allowNotes(m_.vehicle && m_.vehicle->id == historyWindow_->vehicle().id);
}

void VehicleHistory::askIfTwins(std::span<const std::uint8_t, BlockLength> block) {
  if (!m_.vehicle) return;
  reads_.vehiclesHolding(block, [this, turn = vehicleTurn_](const std::vector<Vehicle>& found) {
    if (turn != vehicleTurn_ || found.size() < 2) return;  // asked for a vehicle since gone
    leaveVehicle();
    m_.notices.show(text(WindowMsg::UnitsIndistinct, {std::to_string(found.size())}), 20000);
    offer(found);
  });
}

// Exactly one vehicle whose unit last held this block is chosen; several are offered.
void VehicleHistory::recognise(std::span<const std::uint8_t, BlockLength> block) {
  reads_.vehiclesHolding(block, [this, turn = vehicleTurn_](const std::vector<Vehicle>& found) {
    if (turn != vehicleTurn_) return;  // the vehicle at the bench changed meanwhile
    if (found.size() == 1) {
      choose(found[0]);
      m_.notices.show(text(WindowMsg::VehicleRecognised, {found[0].plate}), 10000);
    } else if (found.size() > 1) {
      offer(found);
    }
  });
}

void VehicleHistory::changeStarted(UnitChange change, const std::string& detail) {
  if (auto e = journal_.changeStarted(change, detail)) write(std::move(*e));
}

void VehicleHistory::diagnosticsRead(const DiagnosticBlock& block) {
  HistoryEvent e;
  e.kind = EventKind::Diagnostics;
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
  m_.vehicle = vehicle;
  session_.fileUnder(vehicle.id);
  vehicleChanged();
  m_.notices.show(text(WindowMsg::VehicleChosen, {vehicle.plate}), 10000);
}

void VehicleHistory::VehicleClick() {
  if (!vehicleDialog_) {
    VehicleDialog::Actions actions{[this] { return reads_.reader(); },
                                   [this](const Vehicle& v) { choose(v); },
                                   [this](const Vehicle& v) { openHistoryOf(v); },
                                   [this] {
                                     auto* workshop = new WorkshopDialog(m_.options, m_.prompter, &window_);
                                     workshop->setAttribute(Qt::WA_DeleteOnClose);
                                     workshop->show();
                                   },
                                   [this] { return vehicleTurn_; }};
    vehicleDialog_ = new VehicleDialog(std::move(actions), m_.prompter, &window_);
  }
  vehicleDialog_->offerOnly({});
  vehicleDialog_->show();
  vehicleDialog_->raise();
}

void VehicleHistory::offer(const std::vector<Vehicle>& candidates) {
  VehicleClick();
  vehicleDialog_->offerOnly(candidates);
  m_.notices.show(text(WindowMsg::VehicleSeveral, {std::to_string(candidates.size())}), 10000);
}

void VehicleHistory::HistoryClick() {
  if (!m_.vehicle)
    return m_.prompter.message(text(WindowMsg::VehicleDialogTitle), text(WindowMsg::HistoryNoVehicle));
  openHistoryOf(*m_.vehicle);
}

// The window opens at once and shows the events when they come.
void VehicleHistory::openHistoryOf(const Vehicle& vehicle) {
  if (!reads_.reader()) return m_.prompter.error(text(WindowMsg::HistoryOff));
  const bool atBench = m_.vehicle && m_.vehicle->id == vehicle.id;
  HistoryWindow::Actions actions{
      [this](const RegisterImage& image, const QString& when) {
        m_.changeImage({ImageSource::HistoryRestore, image, nullptr});  // as unsent changes
        m_.notices.show(text(WindowMsg::HistoryRestored, {when.toStdString()}), 10000);
      },
      [this](const QString& path) { m_.options.showDocument(path); },
      [this](const QString& file) { emit m_.recordingPlayAsked(file); },
      [this, id = vehicle.id](const std::string& note) {  // judged when written: the vehicle may have left
        if (!m_.vehicle || m_.vehicle->id != id) return false;
        record(EventKind::Note, note);
        return true;
      }};
  if (historyWindow_) historyWindow_->close();
  historyWindow_ = new HistoryWindow(vehicle, m_.settings.RegisterNames, std::move(actions), &window_);
  historyWindow_->setAttribute(Qt::WA_DeleteOnClose);
  historyWindow_->allowNotes(atBench);
  historyWindow_->show();
  reads_.eventsOf(vehicle.id, [this, window = QPointer<HistoryWindow>(historyWindow_)](auto events) {
    if (!window) return;
    if (!events) return window->close(), m_.prompter.error(text(WindowMsg::HistoryOff));
    window->showEvents(std::move(*events));
  });
}

}  // namespace dravo
