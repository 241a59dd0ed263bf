#include "window/window_parts.h"

namespace dravo {

WindowParts::WindowParts(QWidget& window, const WindowOptions& options, const FormControls& c,
                         SerialPort& port, Prompter& prompter)
    : options(options),
      prompter(prompter),
      notices(*c.statusLine.bar, prompter),
      link(port, image.block(), events),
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
      playback({options, clock, chartHistory, readout, changes, prompter,
                [this] { connection.refreshConnectionStatus(); }}),
      chart({options, chartHistory, image, recording, playback, prompter, window}) {
  link.holdPolls([this] { return playback.active(); });  // a recording on the screen: the unit is not asked
  connection.playbackStatus = [this] { return playback.status(); };
  connection.recordingStatus = [this] { return recording.status(); };
  chart.portChoice = [this] { connection.PortChoiceClick(); };
}

void WindowParts::close() {
  for (const char* name : {"Obeznik", "Zpozdeni", "ZpozServis", "ReplyTimeout"}) link.timer(name).disable();
  connection.close();
  playback.PlaybackTick.disable();
  recording.stopRecording();
  chart.close();
}

}  // namespace dravo
