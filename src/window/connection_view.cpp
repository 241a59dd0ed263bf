#include "window/connection_view.h"

#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "core/settings/plurals.h"
#include "core/settings/port_names.h"
#include "qt/port_list.h"
#include "qt/qt_text.h"
#include "window/edit_tracking.h"
#include "window/live_readout_view.h"
#include "window/port_dialog.h"

namespace dravo {

namespace {
constexpr const char* kPortKey = "port";
}

ConnectionView::ConnectionView(const StatusLineControls& controls, Parts parts) : c_(controls), p_(parts) {
  Reconnect.onTick([this] { ReconnectTimer(); });
  StatusRefresh.onTick([this] { refreshConnectionStatus(); });
  c_.connection->setCursor(Qt::PointingHandCursor);  // a click opens the port chooser
  c_.connection->installEventFilter(this);
}

// The command line's port, else the one chosen last time if it is there, else MORVIN.INI's.
std::string ConnectionView::startPort(const std::string& portName) const {
  const std::string remembered = p_.options.userSettings()->value(kPortKey).toString().toStdString();
  std::error_code ec;
  const bool there = !remembered.empty() && std::filesystem::exists(devicePathForPort(remembered), ec);
  return portToOpen(p_.options.portOverride, remembered, there, portName);
}

// A recording played back from the start (dravo --play) needs no port, and none is opened.
void ConnectionView::open(const std::string& portName) {
  if (p_.options.playFile.empty()) openPort(startPort(portName), true);
  StatusRefresh.enable();
}

bool ConnectionView::openPort(const std::string& device, bool reportFailure) {
  deviceInUse_ = device;
  const SerialPort::OpenResult opened = p_.link.line().open(device);
  if (!opened.ok) {
    p_.link.engine().lineClosed();  // requests are refused until a port is open
    monitor_.openFailed(opened.shortCause);
    if (reportFailure) p_.prompter.error(QString::fromStdString(opened.message));
    Reconnect.enable();  // tried again every second, quietly
    refreshConnectionStatus();
    return false;
  }
  identifyAdapter(device);
  p_.notices.withdraw(std::exchange(lostNotice_, {}));  // a port is open again
  monitor_.portOpened(p_.clock.nowMs());
  Reconnect.disable();
  p_.link.engine().lineRestored();
  refreshConnectionStatus();
  return true;
}

// What identifies a USB adapter when it comes back under another name. Listing the machine's
// ports takes tens of milliseconds, so it waits until the window is up; a port lost before
// then is looked for under its own name only.
void ConnectionView::identifyAdapter(const std::string& device) {
  adapter_ = {};
  QTimer::singleShot(0, this, [this, device] {
    if (device == deviceInUse_ && p_.link.line().isOpen()) adapter_ = identityOf(device, p_.options.ports());
  });
}

void ConnectionView::ReconnectTimer() {
  if (p_.link.line().isOpen()) return Reconnect.disable();
  std::error_code ec;
  std::string device = deviceInUse_;
  if (!std::filesystem::exists(device, ec)) {
    const auto back = sameAdapter(adapter_, p_.options.ports());
    if (!back) return;
    device = *back;  // the adapter, back under another name
  }
  const bool wasLost = monitor_.state(p_.clock.nowMs(), 0, false) == ConnectionState::Reconnecting;
  const PortIdentity lost = adapter_;
  if (!openPort(device, false)) return;
  if (lost.hasIds && !adapter_.hasIds) adapter_ = lost;  // keep what identifies it
  if (wasLost) p_.notices.show(text(Msg::PortBack, {deviceInUse_}), 5000);
}

// Reported once, without a box to dismiss: the technician may be under the car.
void ConnectionView::lineFailed(const std::string& reason) {
  p_.link.line().close();
  monitor_.portLost();
  p_.emulationStopped();
  lostNotice_ = text(Msg::PortLost, {deviceInUse_, reason});
  p_.notices.show(lostNotice_);
  p_.prompter.beep();
  Reconnect.enable();
  refreshConnectionStatus();
}

void ConnectionView::close() {
  Reconnect.disable();
  StatusRefresh.disable();
}

// Nothing the tool believes of the unit changes.
bool ConnectionView::refuseWithoutLink() {
  if (p_.link.line().isOpen() && !p_.link.engine().failed()) return false;
  p_.prompter.message(text(Msg::Caution), text(Msg::CommandNoLink, {deviceInUse_}));
  return true;
}

bool ConnectionView::pollingRuns() const {
  return playbackStatus().isEmpty() && !p_.link.engine().emulationRunning() && p_.link.pollInterval() > 0;
}

// The simulated unit is named as such, not by its pseudo-terminal.
QString ConnectionView::linkStatus(std::int64_t now) const {
  const int interval = p_.link.pollInterval();
  const std::string device = !deviceInUse_.empty() && deviceInUse_ == p_.options.simulatedUnit
                                 ? message(Msg::SimulatedUnitName)
                                 : deviceInUse_;
  switch (monitor_.state(now, interval, pollingRuns())) {
    case ConnectionState::Connected: {
      if (interval <= 0) return text(Msg::StatusIdle, {device});
      QString said = text(Msg::StatusConnected,
                          {device, counted(monitor_.framesPerSecond(now), Counted::FramesPerSecond)});
      // A cable to check before the unit: the answers lost over the last minute.
      if (const auto lost = monitor_.lineLossPercent())
        said += text(Msg::StatusLineLosses, {std::to_string(*lost)});
      return said;
    }
    case ConnectionState::NotAnswering: return text(Msg::StatusNotAnswering, {device});
    case ConnectionState::Reconnecting: return text(Msg::StatusReconnecting, {device});
    case ConnectionState::CannotOpen: return text(Msg::StatusCannotOpen, {device, monitor_.openFailure()});
  }
  return {};
}

void ConnectionView::refreshConnectionStatus() {
  const std::int64_t now = p_.clock.nowMs();
  monitor_.lineCounts(now, p_.link.engine().pollsSent(), p_.link.engine().answersLost());
  const QString playback = playbackStatus();
  c_.connection->setText(playback.isEmpty() ? linkStatus(now) : playback);
  showLamp(playback.isEmpty() ? monitor_.state(now, p_.link.pollInterval(), pollingRuns())
                              : ConnectionState::Connected);
  c_.recording->setText(recordingStatus());
  p_.readout.setStale(monitor_.liveValuesStale(now, p_.link.pollInterval(), pollingRuns()));
  p_.edits.refreshEditMarks();
}

void ConnectionView::PortChoiceClick() {
  if (portDialog_) return portDialog_->raise();
  portDialog_ = new PortDialog(
      p_.options.ports(), deviceInUse_, [this] { return monitor_.framesPerSecond(p_.clock.nowMs()) > 0; },
      c_.bar->window());
  connect(portDialog_, &QDialog::accepted, this, [this] { choosePort(portDialog_->chosenDevice()); });
  connect(portDialog_, &QDialog::finished, this, [this] {
    portDialog_->deleteLater();
    portDialog_ = nullptr;
  });
  portDialog_->open();
}

// Another port, without a restart: the image and every edit stay as they are. A port that
// cannot be opened leaves the working one as it was.
void ConnectionView::choosePort(const std::string& device) {
  if (device.empty()) return;
  if (device != deviceInUse_ && p_.link.line().isOpen()) {
    const SerialPort::OpenResult checked = p_.link.line().check(device);
    if (!checked.ok) return p_.prompter.error(QString::fromStdString(checked.message));
  }
  const std::string before = deviceInUse_;
  const bool wasOpen = p_.link.line().isOpen();
  p_.link.engine().lineClosed();
  p_.link.line().close();
  p_.emulationStopped();
  if (openPort(device, true))
    return p_.options.userSettings()->setValue(kPortKey, QString::fromStdString(device));
  if (wasOpen && before != device) openPort(before, false);  // back to the port that worked
}

bool ConnectionView::eventFilter(QObject* watched, QEvent* event) {
  if (watched != c_.connection || event->type() != QEvent::MouseButtonRelease) return false;
  PortChoiceClick();
  return true;
}

// Beside the words, for a glance from under the car: green the unit answers, orange it is
// silent, red the port is lost or cannot be opened.
void ConnectionView::showLamp(ConnectionState state) {
  QColor colour(0x1E, 0x8C, 0x2E);
  if (state == ConnectionState::NotAnswering) colour = QColor(0xE0, 0x7A, 0x00);
  if (state == ConnectionState::Reconnecting || state == ConnectionState::CannotOpen)
    colour = QColor(0xC8, 0x10, 0x10);
  QPalette palette = c_.lamp->palette();
  palette.setColor(QPalette::WindowText, colour);
  c_.lamp->setPalette(palette);
  c_.lamp->setToolTip(c_.connection->text());
}

}  // namespace dravo
