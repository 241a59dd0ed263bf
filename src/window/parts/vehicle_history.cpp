#include "window/parts/vehicle_history.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <cstdio>

#include "qt/diagnostics_json.h"
#include "qt/qt_text.h"
#include "toolkit/termination.h"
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
      history_(
          {[this] { return m_.deviceInUse; }, [this] { return workshopSettings(m_.options).technician; }}) {
  status_.setText(text(WindowMsg::VehicleUnknown));
  listen();
}

// What happened with the unit, and the window's own events, go to the history; what it tells
// and the vehicle it finds are shown.
void VehicleHistory::listen() {
  connect(&m_.unit, &UnitNews::registersRead, &history_,
          [this](const UnitBlockRead& read, const std::string& file) { history_.blockRead(read, file); });
  connect(&m_.unit, &UnitNews::changeStarted, &history_, &BenchHistory::changeStarted);
  connect(&m_.unit, &UnitNews::diagnosticsRead, this, [this](const DiagnosticBlock& block) {
    const QJsonDocument json(diagnosticJson(decodeDiagnosticBlock(block)));
    record(EventKind::Diagnostics, json.toJson(QJsonDocument::Compact).toStdString());
  });
  connect(&m_.unit, &UnitNews::mayHaveChanged, &history_, &BenchHistory::unitMayHaveChanged);
  connect(&m_, &BenchModel::historyEvent, this, &VehicleHistory::record);
  connect(&m_, &BenchModel::historyImageAsked, this, &VehicleHistory::pickImage);
  connect(&history_, &BenchHistory::told, this, &VehicleHistory::tell);
  connect(&history_, &BenchHistory::recorded, this,
          [this](const HistoryEvent& e) { m_.sessionChange.add(e); });
  connect(&history_, &BenchHistory::vehicleChanged, this, &VehicleHistory::vehicleChanged);
  connect(&history_, &BenchHistory::recognised, this, [this](const Vehicle& vehicle) {
    m_.notices.show(text(WindowMsg::VehicleChosen, {vehicle.plate}), 10000);
    m_.notices.show(text(WindowMsg::VehicleRecognised, {vehicle.plate}), 10000);
  });
  connect(&history_, &BenchHistory::offered, this, &VehicleHistory::offer);
}

// The compare's "z historie…": an image kept in the history of the vehicle at the bench.
void VehicleHistory::pickImage(const HistoryImageAsk& ask) {
  if (!m_.vehicle) {
    m_.prompter.message(text(WindowMsg::CompareTitle), text(WindowMsg::HistoryNoVehicle));
    return ask.picked(std::nullopt);
  }
  reads().eventsOf(m_.vehicle->id, [this, vehicle = *m_.vehicle, ask](HistoryReads::Events events) {
    if (!ask.wanted()) return ask.picked(std::nullopt);
    if (!events) m_.prompter.error(text(WindowMsg::HistoryOff));
    ask.picked(events ? pickHistoryImage(std::move(*events), vehicle, m_.prompter, m_.settings.RegisterNames)
                      : std::nullopt);
  });
}

VehicleHistory::~VehicleHistory() = default;

namespace {
// What closing has to tell: in a box, or on standard error when a signal closes the program
// and nobody may be there to click.
void tellAtClosing(Prompter& prompter, const QString& told, bool lost) {
  if (TerminationWatch::closingOnRequest())
    std::fprintf(stderr, "dravo: %s\n", qPrintable(told));
  else if (lost)
    prompter.error(told);
  else
    prompter.message(text(WindowMsg::Caution), told);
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

// --db first, then the technician's choice in the window, then the file beside the *.cfg files.
void VehicleHistory::open() {
  std::string given = m_.options.database;
  if (given.empty()) given = workshopSettings(m_.options).database;
  if (history_.open(given, m_.options.dataFolder().toStdString())) history_.beginSession();
}

// A vehicle the dialog still saves is waited for a moment; one the database has not taken is
// said: unlike the session's records, it is kept nowhere else.
void VehicleHistory::close() {
  if (vehicleDialog_ && vehicleDialog_->writing()) {
    reads().settle(std::chrono::seconds(3));
    QCoreApplication::sendPostedEvents(&reads());  // its answer, if it came
    if (vehicleDialog_ && vehicleDialog_->writing())
      tellAtClosing(m_.prompter, text(WindowMsg::VehicleNotSaved, {vehicleDialog_->plateInForm()}), true);
  }
  history_.close();
}

void VehicleHistory::tell(const QString& told, Telling how, int forMs) {
  switch (how) {
    case Telling::Failure: m_.notices.tellAfterThisEvent(told); break;
    case Telling::Trouble:
    case Telling::Notice: m_.notices.show(told, forMs); break;
    case Telling::KeptAtClosing: tellAtClosing(m_.prompter, told, false); break;
    case Telling::LostAtClosing: tellAtClosing(m_.prompter, told, true); break;
  }
}

// What was opened for the vehicle before has no say over the one now at the bench; an offer
// was the unit's that left.
void VehicleHistory::vehicleChanged(bool unitLeft) {
  m_.vehicle = history_.vehicle();
  if (unitLeft) m_.sessionChange = {};
  showVehicle(status_, m_.vehicle);
  if (historyWindow_)
    historyWindow_->allowNotes(m_.vehicle && m_.vehicle->id == historyWindow_->vehicle().id);
  if (unitLeft && vehicleDialog_ && vehicleDialog_->isVisible()) vehicleDialog_->offerOnly({});
}

void VehicleHistory::record(EventKind kind, const std::string& detail) {
  HistoryEvent e;
  e.kind = kind;
  e.detail = detail;
  history_.record(std::move(e));
}

void VehicleHistory::choose(const Vehicle& vehicle) {
  history_.choose(vehicle);
  m_.notices.show(text(WindowMsg::VehicleChosen, {vehicle.plate}), 10000);
}

void VehicleHistory::VehicleClick() {
  if (!vehicleDialog_) {
    VehicleDialog::Actions actions{[this] { return reads().reader(); },
                                   [this](const Vehicle& v) { choose(v); },
                                   [this](const Vehicle& v) { openHistoryOf(v); },
                                   [this] {
                                     auto* workshop = new WorkshopDialog(m_.options, m_.prompter, &window_);
                                     workshop->setAttribute(Qt::WA_DeleteOnClose);
                                     workshop->show();
                                   },
                                   [this] { return history_.vehicleTurn(); }};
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
  if (!reads().reader()) return m_.prompter.error(text(WindowMsg::HistoryOff));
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
  reads().eventsOf(vehicle.id, [this, window = QPointer<HistoryWindow>(historyWindow_)](auto events) {
    if (!window) return;
    if (!events) return window->close(), m_.prompter.error(text(WindowMsg::HistoryOff));
    window->showEvents(std::move(*events));
  });
}

}  // namespace dravo
