/*
 * Builds the window's parts around one shared model and link, connects their signals, and shuts
 * them down in a fixed order. The parts act on each other through the model, whose reference
 * nearly all of them get here. Parts that need a page's own controls stay null until pageBuilt is
 * called with that page's name. close() ends the session, while the objects themselves live until
 * the struct is destroyed.
 */
#include "window/window_parts.h"

#include "core/coach/coach_text.h"
#include "core/settings/text_encoding.h"
#include "qt/qt_text.h"

namespace dravo {

// Members are initialised in the order the header declares them, whatever the order of this list.
// chart relies on that: chartFeed, which it is given here, gets its initialiser in the header and
// is declared just before it.
WindowParts::WindowParts(QWidget& window, const WindowOptions& options, const FormControls& c,
                         SerialPort& port, Prompter& prompter)
    : window(window),
      options(options),
      controls(c),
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
      changes(model, window),
      recording(model),
      playback(model),
      chart(model, {chartFeed, recording, playback, chartFeed}, window),
      history(model, *c.statusLine.vehicle, window) {
  link.holdPolls(
      [this] { return model.playback().active; });  // a recording on the screen: the unit is not asked
  statusLineClick.watch(*c.statusLine.bar, [this] { openMessageLog(); });
  QObject::connect(&model, &BenchModel::configFileNamed, &window, [this] { showTitle(); });
  // Connecting shows nothing by itself, so the title is set once for the name the model has now.
  showTitle();
  QObject::connect(&messages, &MessageLog::added, &window, [this](const MessageLogEntry& e) {
    // With no log window open there is nothing to append to; a window opened later is built from
    // messages.
    if (messageLogWindow) messageLogWindow->append(e);
  });
}

// A name not matched below makes no parts and only refreshes the edit marks. A second call for the
// same page would replace its parts.
void WindowParts::pageBuilt(std::string_view page) {
  if (page == "TabSheet2") readoutPage = std::make_unique<ReadoutPage>(controls.readoutPage, model);
  if (page == "TabSheet3") files = std::make_unique<FilesPage>(controls.files, model);
  if (page == "TabSheet4") {
    statusPage = std::make_unique<StatusPage>(controls.status, model);
    settingsPage.statusPageBuilt();
    emulation = std::make_unique<EmulationTest>(controls.status, model);
  }
  if (page == "TabSheet6") {
    diagnostics = std::make_unique<DiagnosticsPage>(controls.diagnostics, model);
    report = std::make_unique<ServiceReportWriter>(controls.diagnostics.ReportButton, model);
  }
  edits.refreshEditMarks();  // the page's own registers too
}

// The name's bytes as they are on disk: UTF-8, or Windows-1250 from an old PC.
void WindowParts::showTitle() {
  window.setWindowTitle(QString::fromUtf8(TitlePrefix) + QStringLiteral(" ") +
                        QString::fromStdString(settingsTextToUtf8(model.configFileName())));
}

void WindowParts::openMessageLog() {
  if (!messageLogWindow) {
    messageLogWindow = new MessageLogWindow(messages, &window);
    // Closing deletes the window, and the QPointer then turns null, so the next call makes a new
    // one. While it is open, the same window is shown and raised.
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
  // This has to come before history.close(). A drive not yet judged leaves no entry.
  if (model.liveDrive.judged())  // the session's last drive, as the drives a change ended are kept
    history.record(EventKind::Drive, driveEventDetail(model.liveDrive.report(settings.RegisterNames)));
  history.close();
}

}  // namespace dravo
