#include "window/parts/port_connection.h"

#include <QTimer>
#include <filesystem>
#include <utility>

#include "core/link/link_messages.h"
#include "core/settings/port_names.h"
#include "qt/port_list.h"
#include "qt/qt_text.h"
#include "window/dialogs/port_dialog.h"

namespace dravo {

namespace {
constexpr const char* kPortKey = "port";
}

PortConnection::PortConnection(BenchModel& model, QtLink& link, QWidget& window)
    : m_(model), link_(link), window_(window) {
  Reconnect.onTick([this] { ReconnectTimer(); });
  connect(&m_.unit, &UnitNews::lineFailed, this, &PortConnection::lineFailed);
  connect(&m_, &BenchModel::portChoiceAsked, this, &PortConnection::PortChoiceClick);
}

// The command line's port, else the one chosen last time if it is there, else MORVIN.INI's.
std::string PortConnection::startPort(const std::string& portName) const {
  const std::string remembered = m_.options.userSettings()->value(kPortKey).toString().toStdString();
  std::error_code ec;
  const bool there = !remembered.empty() && std::filesystem::exists(devicePathForPort(remembered), ec);
  return portToOpen(m_.options.portOverride, remembered, there, portName);
}

// A recording played back from the start (dravo --play) needs no port, and none is opened.
void PortConnection::open(const std::string& portName) {
  if (m_.options.playFile.empty()) openPort(startPort(portName), true);
}

bool PortConnection::openPort(const std::string& device, bool reportFailure) {
  m_.deviceInUse = device;
  const SerialPort::OpenResult opened = link_.line().open(device);
  if (!opened.ok) {
    link_.engine().lineClosed();  // requests are refused until a port is open
    m_.monitor.openFailed(opened.shortCause);
    if (reportFailure) m_.prompter.error(QString::fromStdString(opened.message));
    Reconnect.enable();  // tried again every second, quietly
    emit m_.connectionChanged();
    return false;
  }
  identifyAdapter(device);
  m_.notices.withdraw(std::exchange(lostNotice_, {}));  // a port is open again
  m_.monitor.portOpened(m_.clock.nowMs());
  Reconnect.disable();
  link_.engine().lineRestored();
  emit m_.connectionChanged();
  return true;
}

// What identifies a USB adapter when it comes back under another name. Listing the machine's
// ports takes tens of milliseconds, so it waits until the window is up; a port lost before
// then is looked for under its own name only.
void PortConnection::identifyAdapter(const std::string& device) {
  adapter_ = {};
  QTimer::singleShot(0, this, [this, device] {
    if (device == m_.deviceInUse && link_.line().isOpen()) adapter_ = identityOf(device, m_.options.ports());
  });
}

void PortConnection::ReconnectTimer() {
  if (link_.line().isOpen()) return Reconnect.disable();
  std::error_code ec;
  std::string device = m_.deviceInUse;
  if (!std::filesystem::exists(device, ec)) {
    const auto back = sameAdapter(adapter_, m_.options.ports());
    if (!back) return;
    device = *back;  // the adapter, back under another name
  }
  const bool wasLost = m_.monitor.state(m_.clock.nowMs(), 0, false) == ConnectionState::Reconnecting;
  const PortIdentity lost = adapter_;
  if (!openPort(device, false)) return;
  if (lost.hasIds && !adapter_.hasIds) adapter_ = lost;  // keep what identifies it
  if (wasLost) m_.notices.show(text(LinkMsg::PortBack, {m_.deviceInUse}), 5000);
}

// Reported once, without a box to dismiss: the technician may be under the car.
void PortConnection::lineFailed(const std::string& reason) {
  link_.line().close();
  m_.monitor.portLost();
  emit m_.unit.lineClosed();
  lostNotice_ = text(LinkMsg::PortLost, {m_.deviceInUse, reason});
  m_.notices.show(lostNotice_);
  m_.prompter.beep();
  Reconnect.enable();
  emit m_.connectionChanged();
}

void PortConnection::close() { Reconnect.disable(); }

void PortConnection::PortChoiceClick() {
  if (portDialog_) return portDialog_->raise();
  portDialog_ = new PortDialog(
      m_.options.ports(), m_.deviceInUse, [this] { return m_.monitor.framesPerSecond(m_.clock.nowMs()) > 0; },
      &window_);
  connect(portDialog_, &QDialog::accepted, this, [this] { choosePort(portDialog_->chosenDevice()); });
  connect(portDialog_, &QDialog::finished, this, [this] {
    portDialog_->deleteLater();
    portDialog_ = nullptr;
  });
  portDialog_->open();
}

// Another port, without a restart: the image and every edit stay as they are. A port that
// cannot be opened leaves the working one as it was.
void PortConnection::choosePort(const std::string& device) {
  if (device.empty()) return;
  if (device != m_.deviceInUse && link_.line().isOpen()) {
    const SerialPort::OpenResult checked = link_.line().check(device);
    if (!checked.ok) return m_.prompter.error(QString::fromStdString(checked.message));
  }
  const std::string before = m_.deviceInUse;
  const bool wasOpen = link_.line().isOpen();
  link_.engine().lineClosed();
  link_.line().close();
  emit m_.unit.lineClosed();
  if (openPort(device, true))
    return m_.options.userSettings()->setValue(kPortKey, QString::fromStdString(device));
  if (wasOpen && before != device) openPort(before, false);  // back to the port that worked
}
}  // namespace dravo
