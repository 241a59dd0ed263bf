#include "window/connection_view.h"

#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <utility>

#include "core/live/playback.h"
#include "core/settings/plurals.h"
#include "core/settings/port_names.h"
#include "qt/port_list.h"
#include "qt/qt_text.h"
#include "window/port_dialog.h"

namespace dravo {

namespace {
constexpr const char* kPortKey = "port";
}

ConnectionView::ConnectionView(const StatusLineControls& controls, BenchModel& model, QtLink& link)
    : c_(controls), m_(model), link_(link) {
  Reconnect.onTick([this] { ReconnectTimer(); });
  const UnitNews* unit = &m_.unit;
  connect(unit, &UnitNews::liveFrameArrived, this, [this] { monitor_.liveFrameAccepted(m_.clock.nowMs()); });
  connect(unit, &UnitNews::registersRead, this, [this] { monitor_.unitAnswered(m_.clock.nowMs()); });
  connect(unit, &UnitNews::diagnosticsRead, this, [this] { monitor_.unitAnswered(m_.clock.nowMs()); });
  connect(unit, &UnitNews::lineFailed, this, &ConnectionView::lineFailed);
  connect(&m_, &BenchModel::recordingChanged, this, &ConnectionView::refreshConnectionStatus);
  connect(&m_, &BenchModel::playbackChanged, this, &ConnectionView::refreshConnectionStatus);
  connect(&m_, &BenchModel::portChoiceAsked, this, &ConnectionView::PortChoiceClick);
  StatusRefresh.onTick([this] { refreshConnectionStatus(); });
  c_.connection->setCursor(Qt::PointingHandCursor);  // a click opens the port chooser
  c_.connection->installEventFilter(this);
}

// The command line's port, else the one chosen last time if it is there, else MORVIN.INI's.
std::string ConnectionView::startPort(const std::string& portName) const {
  const std::string remembered = m_.options.userSettings()->value(kPortKey).toString().toStdString();
  std::error_code ec;
  const bool there = !remembered.empty() && std::filesystem::exists(devicePathForPort(remembered), ec);
  return portToOpen(m_.options.portOverride, remembered, there, portName);
}

// A recording played back from the start (dravo --play) needs no port, and none is opened.
void ConnectionView::open(const std::string& portName) {
  if (m_.options.playFile.empty()) openPort(startPort(portName), true);
  StatusRefresh.enable();
}

bool ConnectionView::openPort(const std::string& device, bool reportFailure) {
  m_.setDeviceInUse(device);
  const SerialPort::OpenResult opened = link_.line().open(device);
  if (!opened.ok) {
    link_.engine().lineClosed();  // requests are refused until a port is open
    monitor_.openFailed(opened.shortCause);
    if (reportFailure) m_.prompter.error(QString::fromStdString(opened.message));
    Reconnect.enable();  // tried again every second, quietly
    refreshConnectionStatus();
    return false;
  }
  identifyAdapter(device);
  m_.notices.withdraw(std::exchange(lostNotice_, {}));  // a port is open again
  monitor_.portOpened(m_.clock.nowMs());
  Reconnect.disable();
  link_.engine().lineRestored();
  refreshConnectionStatus();
  return true;
}

// What identifies a USB adapter when it comes back under another name. Listing the machine's
// ports takes tens of milliseconds, so it waits until the window is up; a port lost before
// then is looked for under its own name only.
void ConnectionView::identifyAdapter(const std::string& device) {
  adapter_ = {};
  QTimer::singleShot(0, this, [this, device] {
    if (device == m_.deviceInUse() && link_.line().isOpen())
      adapter_ = identityOf(device, m_.options.ports());
  });
}

void ConnectionView::ReconnectTimer() {
  if (link_.line().isOpen()) return Reconnect.disable();
  std::error_code ec;
  std::string device = m_.deviceInUse();
  if (!std::filesystem::exists(device, ec)) {
    const auto back = sameAdapter(adapter_, m_.options.ports());
    if (!back) return;
    device = *back;  // the adapter, back under another name
  }
  const bool wasLost = monitor_.state(m_.clock.nowMs(), 0, false) == ConnectionState::Reconnecting;
  const PortIdentity lost = adapter_;
  if (!openPort(device, false)) return;
  if (lost.hasIds && !adapter_.hasIds) adapter_ = lost;  // keep what identifies it
  if (wasLost) m_.notices.show(text(Msg::PortBack, {m_.deviceInUse()}), 5000);
}

// Reported once, without a box to dismiss: the technician may be under the car.
void ConnectionView::lineFailed(const std::string& reason) {
  link_.line().close();
  monitor_.portLost();
  emit m_.unit.lineClosed();
  lostNotice_ = text(Msg::PortLost, {m_.deviceInUse(), reason});
  m_.notices.show(lostNotice_);
  m_.prompter.beep();
  Reconnect.enable();
  refreshConnectionStatus();
}

void ConnectionView::close() {
  Reconnect.disable();
  StatusRefresh.disable();
}

bool ConnectionView::pollingRuns() const {
  return !m_.playback().active && !m_.engine.emulationRunning() && link_.pollInterval() > 0;
}

// The simulated unit is named as such, not by its pseudo-terminal.
QString ConnectionView::linkStatus(std::int64_t now) const {
  const int interval = link_.pollInterval();
  const std::string device = !m_.deviceInUse().empty() && m_.deviceInUse() == m_.options.simulatedUnit
                                 ? message(Msg::SimulatedUnitName)
                                 : m_.deviceInUse();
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
  const std::int64_t now = m_.clock.nowMs();
  monitor_.lineCounts(now, link_.engine().pollsSent(), link_.engine().answersLost());
  const QString playback = playbackStatus();
  c_.connection->setText(playback.isEmpty() ? linkStatus(now) : playback);
  showLamp(playback.isEmpty() ? monitor_.state(now, link_.pollInterval(), pollingRuns())
                              : ConnectionState::Connected);
  c_.recording->setText(recordingStatus());
  emit m_.linkStateRefreshed(monitor_.liveValuesStale(now, link_.pollInterval(), pollingRuns()));
}

QString ConnectionView::playbackStatus() const {
  const PlaybackState p = m_.playback();
  if (!p.active) return {};
  return text(Msg::PlaybackStatus,
              {p.name, std::to_string(p.speed), clockText(p.positionMs), clockText(p.lengthMs),
               message(p.playing ? Msg::PlaybackPlaying : Msg::PlaybackPaused)});
}

QString ConnectionView::recordingStatus() const {
  const RecordingState r = m_.recording();
  return r.running ? text(Msg::RecordStatus, {clockText(m_.clock.nowMs() - r.startMs)}) : QString();
}

void ConnectionView::PortChoiceClick() {
  if (portDialog_) return portDialog_->raise();
  portDialog_ = new PortDialog(
      m_.options.ports(), m_.deviceInUse(), [this] { return monitor_.framesPerSecond(m_.clock.nowMs()) > 0; },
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
  if (device != m_.deviceInUse() && link_.line().isOpen()) {
    const SerialPort::OpenResult checked = link_.line().check(device);
    if (!checked.ok) return m_.prompter.error(QString::fromStdString(checked.message));
  }
  const std::string before = m_.deviceInUse();
  const bool wasOpen = link_.line().isOpen();
  link_.engine().lineClosed();
  link_.line().close();
  emit m_.unit.lineClosed();
  if (openPort(device, true))
    return m_.options.userSettings()->setValue(kPortKey, QString::fromStdString(device));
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
