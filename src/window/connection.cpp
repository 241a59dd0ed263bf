// The port and the connection the technician sees: opening the port, the status line, stale
// values, losing the port and getting it back, and choosing another.
#include <QMouseEvent>
#include <QSettings>
#include <filesystem>

#include "core/settings/messages.h"
#include "core/settings/port_names.h"
#include "qt/port_list.h"
#include "window/main_window.h"
#include "window/port_dialog.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}
// The live readouts on the settings and readout pages, greyed while stale.
const char* const kLiveControls[] = {"Poloha",   "Lambda",    "TPS",         "lambdaCG1", "TPSCG",
                                     "L2",       "L3",        "L4",          "NapetiL",   "NapetiT",
                                     "LaAnalog", "TPSAnalog", "PolohaAnalog"};
constexpr const char* kPortKey = "port";
}  // namespace

std::int64_t Form2::nowMs() const { return options_.clock ? options_.clock() : clock_.elapsed(); }

std::vector<PortIdentity> Form2::listPorts() const {
  return options_.listPorts ? options_.listPorts() : systemPorts();
}

std::unique_ptr<QSettings> Form2::userSettings() const {
  if (!options_.userSettingsFile.empty())
    return std::make_unique<QSettings>(QString::fromStdString(options_.userSettingsFile),
                                       QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("Dravo"), QStringLiteral("Dravo"));
}

// The command line's port, else the one chosen last time if it is there, else MORVIN.INI's.
std::string Form2::startPort() const {
  const std::string remembered = userSettings()->value(kPortKey).toString().toStdString();
  std::error_code ec;
  const bool there = !remembered.empty() && std::filesystem::exists(devicePathForPort(remembered), ec);
  return portToOpen(options_.portOverride, remembered, there, PortName);
}

bool Form2::openPort(const std::string& device, bool reportFailure) {
  deviceInUse_ = device;
  const SerialPort::OpenResult opened = port_->open(device);
  if (!opened.ok) {
    engine_->lineClosed();  // requests are refused until a port is open
    connection_.openFailed(opened.shortCause);
    if (reportFailure) prompter_->error(QString::fromStdString(opened.message));
    Reconnect.enable();  // tried again every second, quietly
    refreshConnectionStatus();
    return false;
  }
  adapter_ = identityOf(device, listPorts());
  connection_.portOpened(nowMs());
  Reconnect.disable();
  engine_->lineRestored();
  refreshConnectionStatus();
  return true;
}

void Form2::ReconnectTimer() {
  if (port_->isOpen()) return Reconnect.disable();
  std::error_code ec;
  std::string device = deviceInUse_;
  if (!std::filesystem::exists(device, ec)) {
    const std::vector<PortIdentity> ports = listPorts();
    const auto back = sameAdapter(adapter_, ports);
    if (!back) return;
    device = *back;  // the adapter, back under another name
  }
  const bool wasLost = connection_.state(nowMs(), 0, false) == ConnectionState::Reconnecting;
  const PortIdentity lost = adapter_;
  if (!openPort(device, false)) return;
  if (lost.hasIds && !adapter_.hasIds) adapter_ = lost;  // keep what identifies it
  if (wasLost) showNotice(text(Msg::PortBack, {deviceInUse_}), 5000);
}

void Form2::linkFailed(const std::string& reason) {
  // Reported once, without a box to dismiss: the technician may be under the car.
  port_->close();
  connection_.portLost();
  showEmulationStopped();
  showNotice(text(Msg::PortLost, {deviceInUse_, reason}));
  prompter_->beep();
  Reconnect.enable();
  refreshConnectionStatus();
}

// A command that cannot reach the unit is refused aloud; nothing the tool believes of the
// unit changes.
bool Form2::refuseWithoutLink() {
  if (port_->isOpen() && !engine_->failed()) return false;
  prompter_->message(text(Msg::Caution), text(Msg::CommandNoLink, {deviceInUse_}));
  return true;
}

bool Form2::pollingRuns() const {
  return !playback_ && !engine_->emulationRunning() && Obeznik.interval() > 0;
}

void Form2::refreshConnectionStatus() {
  const std::int64_t now = nowMs();
  const int interval = Obeznik.interval();
  QString status;
  switch (connection_.state(now, interval, pollingRuns())) {
    case ConnectionState::Connected:
      status = interval > 0 ? text(Msg::StatusConnected,
                                   {deviceInUse_, std::to_string(connection_.framesPerSecond(now))})
                            : text(Msg::StatusIdle, {deviceInUse_});
      break;
    case ConnectionState::NotAnswering: status = text(Msg::StatusNotAnswering, {deviceInUse_}); break;
    case ConnectionState::Reconnecting: status = text(Msg::StatusReconnecting, {deviceInUse_}); break;
    case ConnectionState::CannotOpen:
      status = text(Msg::StatusCannotOpen, {deviceInUse_, connection_.openFailure()});
      break;
  }
  connectionStatus_->setText(playback_ ? playbackStatus() : status);
  recordStatus_->setText(recordingStatus());
  const bool stale = connection_.liveValuesStale(now, interval, pollingRuns());
  for (const char* name : kLiveControls) control(name)->setEnabled(!stale);
  refreshEditMarks();
}

void Form2::PortChoiceClick() {
  if (portDialog_) return portDialog_->raise();
  portDialog_ = new PortDialog(
      listPorts(), deviceInUse_, [this] { return connection_.framesPerSecond(nowMs()) > 0; }, this);
  connect(portDialog_, &QDialog::accepted, this, [this] { choosePort(portDialog_->chosenDevice()); });
  connect(portDialog_, &QDialog::finished, this, [this] {
    portDialog_->deleteLater();
    portDialog_ = nullptr;
  });
  portDialog_->open();
}

// Another port, without a restart: the image and every edit stay as they are.
void Form2::choosePort(const std::string& device) {
  if (device.empty()) return;
  engine_->lineClosed();
  port_->close();
  showEmulationStopped();
  if (openPort(device, true)) userSettings()->setValue(kPortKey, QString::fromStdString(device));
}

bool Form2::statusLineClicked(QObject* watched, QEvent* event) {
  if (watched != connectionStatus_ || event->type() != QEvent::MouseButtonRelease) return false;
  PortChoiceClick();
  return true;
}

}  // namespace dravo
