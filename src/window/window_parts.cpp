#include "window/window_parts.h"

#include "core/coach/coach_text.h"
#include "qt/qt_text.h"

namespace dravo {

WindowParts::WindowParts(QWidget& window, const WindowOptions& options, const FormControls& c,
                         SerialPort& port, Prompter& prompter)
    : window(window),
      options(options),
      loggedPrompter(prompter, messages),  // the one given; the member below is the logged one
      prompter(loggedPrompter),
      notices(*c.statusLine.bar, loggedPrompter, messages),
      link(port, image.block(), events, 0, [this] { return clock.nowMs(); }),
      model(options, clock, image, link, settings, prompter, notices),
      readout(c.readout, model),
      edits(c, model),
      connection(model, link, window),
      statusLine(c.statusLine, model, link),
      settingsPage(c.settings, model, window),
      statusPage(c.status, model),
      changes(model, window),
      emulation(c.status, model),
      files(c.files, model, window),
      diagnostics(c.diagnostics, model),
      report(c.diagnostics.ReportButton, model),
      recording(model),
      playback(model),
      chart(model, {chartFeed, recording, playback, chartFeed}, window),
      history(model, *c.statusLine.vehicle, window) {
  link.holdPolls(
      [this] { return model.playback().active; });  // a recording on the screen: the unit is not asked
  statusLineClick.watch(*c.statusLine.bar, [this] { openMessageLog(); });
  QObject::connect(&messages, &MessageLog::added, &window, [this](const MessageLogEntry& e) {
    if (messageLogWindow) messageLogWindow->append(e);
  });
}

void WindowParts::openMessageLog() {
  if (!messageLogWindow) {
    messageLogWindow = new MessageLogWindow(messages, &window);
    messageLogWindow->setAttribute(Qt::WA_DeleteOnClose);
  }
  messageLogWindow->show();
  messageLogWindow->raise();
}

void WindowParts::close() {
  for (const char* name : {"Obeznik", "Zpozdeni", "ZpozServis", "ReplyTimeout"}) link.timer(name).disable();
  connection.close();
  statusLine.close();
  playback.PlaybackTick.disable();
  recording.stopRecording();
  chart.close();
  if (model.liveDrive.judged())  // the session's last drive, as the drives a change ended are kept
    history.record(EventKind::Drive, driveEventDetail(model.liveDrive.report(settings.RegisterNames)));
  history.close();
}

}  // namespace dravo
