/*
 * Turns the link's state, a playback and a running recording into the status line's texts and lamp
 * colour. The timer and the model's change signals all lead to refreshConnectionStatus, which
 * hands the engine's counters to the monitor before asking it for the state. Words, lamp and the
 * staleness of the live values are judged there at one time stamp. No text is kept between
 * refreshes.
 */
#include "window/parts/status_line.h"

#include <QMouseEvent>

#include "core/link/link_messages.h"
#include "core/live/playback.h"
#include "core/settings/plurals.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

StatusLine::StatusLine(const StatusLineControls& controls, BenchModel& model, QtLink& link)
    : c_(controls), m_(model), link_(link) {
  StatusRefresh.onTick([this] { refreshConnectionStatus(); });
  connect(&m_, &BenchModel::connectionChanged, this, &StatusLine::refreshConnectionStatus);
  connect(&m_, &BenchModel::recordingChanged, this, &StatusLine::refreshConnectionStatus);
  connect(&m_, &BenchModel::playbackChanged, this, &StatusLine::refreshConnectionStatus);
  c_.connection->setCursor(Qt::PointingHandCursor);  // a click opens the port chooser
  c_.connection->installEventFilter(this);
}

bool StatusLine::pollingRuns() const {
  // Playback, an emulation run or an interval of 0 each make this false, and the monitor weighs
  // the connection with that answer.
  return !m_.playback().active && !m_.engine.emulationRunning() && link_.pollInterval() > 0;
}

// The simulated unit is named as such, not by its pseudo-terminal.
QString StatusLine::linkStatus(std::int64_t now) const {
  const int interval = link_.pollInterval();
  // Without the check for empty, no device in use and no simulated unit set would compare equal
  // and show the simulated unit's name.
  const std::string device = !m_.deviceInUse.empty() && m_.deviceInUse == m_.options.simulatedUnit
                                 ? message(WindowMsg::SimulatedUnitName)
                                 : m_.deviceInUse;
  switch (m_.monitor.state(now, interval, pollingRuns())) {
    case ConnectionState::Connected: {
      // With no periodic polls a frame rate would say nothing, so the idle text stands in for it.
      if (interval <= 0) return text(LinkMsg::StatusIdle, {device});
      QString said = text(LinkMsg::StatusConnected,
                          {device, counted(m_.monitor.framesPerSecond(now), Counted::FramesPerSecond)});
      // A cable to check before the unit: the answers lost over the last minute.
      if (const auto lost = m_.monitor.lineLossPercent())
        said += text(LinkMsg::StatusLineLosses, {std::to_string(*lost)});
      return said;
    }
    case ConnectionState::NotAnswering: return text(LinkMsg::StatusNotAnswering, {device});
    case ConnectionState::Reconnecting: return text(LinkMsg::StatusReconnecting, {device});
    case ConnectionState::CannotOpen:
      return text(LinkMsg::StatusCannotOpen, {device, m_.monitor.openFailure()});
  }
  return {};
}

void StatusLine::refreshConnectionStatus() {
  const std::int64_t now = m_.clock.nowMs();
  // Must come before linkStatus, which reads the loss percentage from the monitor.
  m_.monitor.lineCounts(now, link_.engine().pollsSent(), link_.engine().answersLost());
  const QString playback = playbackStatus();
  c_.connection->setText(playback.isEmpty() ? linkStatus(now) : playback);
  // An empty playback text means no playback; otherwise the lamp is green whatever the link does.
  showLamp(playback.isEmpty() ? m_.monitor.state(now, link_.pollInterval(), pollingRuns())
                              : ConnectionState::Connected);
  c_.recording->setText(recordingStatus());
  m_.live.refresh(m_.monitor.liveValuesStale(now, link_.pollInterval(), pollingRuns()));
}

QString StatusLine::playbackStatus() const {
  const PlaybackState p = m_.playback();
  if (!p.active) return {};
  return text(WindowMsg::PlaybackStatus,
              {p.name, std::to_string(p.speed), clockText(p.positionMs), clockText(p.lengthMs),
               message(p.playing ? WindowMsg::PlaybackPlaying : WindowMsg::PlaybackPaused)});
}

QString StatusLine::recordingStatus() const {
  const RecordingState r = m_.recording();
  // Elapsed time on the model's clock: started at 5000, now 65000, gives clockText 60000 ms. The
  // empty string clears the label once recording stops.
  return r.running ? text(WindowMsg::RecordStatus, {clockText(m_.clock.nowMs() - r.startMs)}) : QString();
}

bool StatusLine::eventFilter(QObject* watched, QEvent* event) {
  // Acts on the release of any mouse button; returning true keeps that event from the control,
  // while false lets the others through.
  if (watched != c_.connection || event->type() != QEvent::MouseButtonRelease) return false;
  emit m_.portChoiceAsked();
  return true;
}

// Beside the words, for a glance from under the car: green the unit answers, orange it is
// silent, red the port is lost or cannot be opened.
void StatusLine::showLamp(ConnectionState state) {
  QColor colour(0x1E, 0x8C, 0x2E);
  if (state == ConnectionState::NotAnswering) colour = QColor(0xE0, 0x7A, 0x00);
  if (state == ConnectionState::Reconnecting || state == ConnectionState::CannotOpen)
    colour = QColor(0xC8, 0x10, 0x10);
  QPalette palette = c_.lamp->palette();
  palette.setColor(QPalette::WindowText, colour);
  c_.lamp->setPalette(palette);
  // Copies the words already set, so the connection's text has to be updated before this call.
  c_.lamp->setToolTip(c_.connection->text());
}
}  // namespace dravo
