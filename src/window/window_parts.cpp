#include "window/window_parts.h"

#include "core/coach/coach_text.h"
#include "qt/qt_text.h"
#include "window/history_pick.h"
#include "window/workshop_dialog.h"

namespace dravo {

WindowParts::WindowParts(QWidget& window, const WindowOptions& options, const FormControls& c,
                         SerialPort& port, Prompter& prompter)
    : window(window),
      options(options),
      loggedPrompter(prompter, messages),  // the one given; the member below is the logged one
      prompter(loggedPrompter),
      notices(*c.statusLine.bar, loggedPrompter, messages),
      link(port, image.block(), events, 0, [this] { return clock.nowMs(); }),
      readout(c.readout, image),
      edits(c, image, link.engine(), prompter),
      connection(c.statusLine, {options, clock, link, prompter, notices, edits, readout,
                                [this] { emulation.showStopped(); }}),
      settingsPage(c.settings, {image, link.engine(), prompter, readout, edits, connection, changes, window}),
      statusPage(c.status, {image, link.engine(), prompter, connection, edits, settingsPage}),
      changes(
          {options, image, settingsPage, statusPage, readout, edits, prompter, notices, settings, window}),
      emulation(c.status, link.engine(), connection, settings),
      files(c.files, options.dataFolder(), prompter, image, changes, window),
      diagnostics(c.diagnostics, link.engine(), connection, prompter,
                  [&options] { return options.todaysDate(); }),
      report(c.diagnostics.ReportButton, {options, image, diagnostics, edits, prompter, notices,
                                          settings.RegisterNames, [this] { return changes.unitReadAt(); }}),
      recording({options, clock, image, chartHistory, prompter, notices,
                 [this] { return connection.deviceInUse(); },
                 [this] { connection.refreshConnectionStatus(); }}),
      playback({options, clock, chartHistory, image, readout, changes, prompter,
                [this] { connection.refreshConnectionStatus(); }}),
      chart({options, chartHistory, liveDrive, image, settings, changes, recording, playback, prompter,
             window}),
      history({options, prompter, notices, settings, *c.statusLine.vehicle, window,
               [this] { return connection.deviceInUse(); },
               [this](const RegisterImage& image) {
                 changes.apply({ImageSource::HistoryRestore, image, nullptr});
               },
               [this](const QString& file) {
                 chart.ChartClick();
                 playback.startPlayback(file.toStdString());
               }}) {
  connectParts(*c.statusLine.bar);
}

// What one part asks of another, set once all are made.
void WindowParts::connectParts(QStatusBar& bar) {
  link.holdPolls([this] { return playback.active(); });  // a recording on the screen: the unit is not asked
  connection.playbackStatus = [this] { return playback.status(); };
  connection.recordingStatus = [this] { return recording.status(); };
  chart.portChoice = [this] { connection.PortChoiceClick(); };
  statusLineClick.watch(bar, [this] { openMessageLog(); });
  messages.added = [this](const MessageLog::Entry& e) {
    if (messageLogWindow) messageLogWindow->append(e);
  };
  changes.restorePointKept = [this](const std::string& file) { history.restorePointKept(file); };
  changes.fromHistory = [this](std::function<void(std::optional<PickedImage>)> picked) {
    const std::optional<Vehicle> vehicle = history.vehicle();
    if (!vehicle) {
      prompter.message(text(Msg::CompareTitle), text(Msg::HistoryNoVehicle));
      return picked(std::nullopt);
    }
    auto pick = [this, vehicle = *vehicle, picked = std::move(picked)](HistoryReads::Events events) {
      if (!changes.compareDialog() || !changes.compareDialog()->isVisible()) return picked(std::nullopt);
      if (!events) prompter.error(text(Msg::HistoryOff));
      picked(events ? pickHistoryImage(std::move(*events), vehicle, prompter, settings.RegisterNames)
                    : std::nullopt);
    };
    history.reads().eventsOf(vehicle->id, std::move(pick));
  };
  changes.unitsImageTaken = [this] { files.setConfigFileName(NewFileName); };
  report.visit = [this] { return visit(); };
  report.lastDrive = [this] { return chart.liveDriveCoach(); };
  report.written = [this](const std::string& file) { history.record(EventKind::Report, file); };
  recording.finished = [this](const std::string& file) { history.record(EventKind::Log, file); };
}

void WindowParts::openMessageLog() {
  if (!messageLogWindow) {
    messageLogWindow = new MessageLogWindow(messages, &window);
    messageLogWindow->setAttribute(Qt::WA_DeleteOnClose);
  }
  messageLogWindow->show();
  messageLogWindow->raise();
}

// What the service report says of this visit.
Visit WindowParts::visit() const {
  const WorkshopSettings w = workshopSettings(options);
  return {{w.name, w.address, w.phone}, history.vehicle(), history.sessionChange(), w.technician};
}

void WindowParts::close() {
  for (const char* name : {"Obeznik", "Zpozdeni", "ZpozServis", "ReplyTimeout"}) link.timer(name).disable();
  connection.close();
  playback.PlaybackTick.disable();
  recording.stopRecording();
  chart.close();
  if (liveDrive.judged())  // the session's last drive, as the drives a change ended are kept
    history.record(EventKind::Drive, driveEventDetail(liveDrive.report(settings.RegisterNames)));
  history.close();
}

}  // namespace dravo
