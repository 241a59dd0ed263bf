// dravo: the service tool for the LPG lambda-control unit.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "core/settings/messages.h"
#include "core/settings/port_names.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_translations.h"
#include "sim/pty_server.h"
#include "window/main_window.h"
#include "window/toolkit/guarded_application.h"
#include "window/toolkit/prompter.h"
#include "window/toolkit/termination.h"
#include "window/window_parts.h"

namespace {

struct Options {
  bool simulate = false, chart = false;
  QString port, log, play, db;
};

QString text(dravo::Msg id) { return QString::fromStdString(dravo::message(id)); }

// Read with an application object that needs no display: --help and --version answer, and
// bad options are refused, on a machine without one too.
Options parseOptions(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  dravo::installQtTranslations(core);  // "Použití", "Volby" and the help options in Czech
  QCommandLineParser parser;
  parser.setApplicationDescription(text(dravo::Msg::AppDescription));
  // Qt's own help option speaks English even with its translations: this one is ours.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, text(dravo::Msg::OptionHelp));
  parser.addOption(help);
  parser.addVersionOption();
  const QCommandLineOption simulate(QStringLiteral("simulate"), text(dravo::Msg::OptionSimulate));
  const QCommandLineOption port(QStringLiteral("port"), text(dravo::Msg::OptionPort), QStringLiteral("port"));
  const QString file = text(dravo::Msg::OptionFileValue);
  const QCommandLineOption log(QStringLiteral("log"), text(dravo::Msg::OptionLog), file);
  const QCommandLineOption chart(QStringLiteral("chart"), text(dravo::Msg::OptionChart));
  const QCommandLineOption play(QStringLiteral("play"), text(dravo::Msg::OptionPlay), file);
  const QCommandLineOption db(QStringLiteral("db"), text(dravo::Msg::OptionDb), QStringLiteral("url"));
  for (const auto* o : {&simulate, &port, &log, &chart, &play, &db}) parser.addOption(*o);
  parser.process(core);
  if (parser.isSet(help)) parser.showHelp(0);
  return {parser.isSet(simulate), parser.isSet(chart), parser.value(port),
          parser.value(log),      parser.value(play),  parser.value(db)};
}

// The simulated unit on a pseudo-terminal of its own, not yet answering; null with a message
// when none opens.
std::unique_ptr<dravo::sim::PtyServer> openSimulatedUnit(std::string& device) {
  auto unit = std::make_unique<dravo::sim::PtyServer>(dravo::sim::Faults{},
                                                      dravo::sim::LineOptions{.lineSpeed = true});
  std::string error;
  device = unit->openPseudoTerminal(&error);
  if (device.empty()) {
    std::fprintf(stderr, "dravo: %s\n", dravo::message(dravo::Msg::SimulatorFailed, {error}).c_str());
    return nullptr;
  }
  return unit;  // started once the window shows
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Dravo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(DRAVO_VERSION));
  const Options given = parseOptions(argc, argv);
  dravo::GuardedApplication app(argc, argv);
  dravo::installQtTranslations(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/dravo.png")));

  dravo::WindowOptions options;
  options.workingDirectory = QDir::currentPath().toStdString();
  std::unique_ptr<dravo::sim::PtyServer> unit;
  if (given.simulate && !(unit = openSimulatedUnit(options.portOverride))) return 1;
  if (unit) options.simulatedUnit = options.portOverride;
  if (!given.port.isEmpty()) options.portOverride = dravo::devicePathForPort(given.port.toStdString());
  options.logFile = given.log.toStdString();
  options.playFile = given.play.toStdString();
  options.database = given.db.toStdString();
  dravo::TerminationWatch::installSignalHandlers();
  dravo::TerminationWatch termination(&app);

  dravo::QtSerialLine port;
  dravo::QtPrompter prompter;
  dravo::Form2 window(options, port, prompter);
  prompter.setOwner(&window);
  window.show();
  if (unit) unit->start();  // the requests sent meanwhile wait in the pseudo-terminal
  if (given.chart || !given.play.isEmpty()) window.parts().chart.ChartClick();
  if (!given.play.isEmpty()) window.parts().playback.startPlayback(options.playFile);
  const int rc = app.exec();
  if (unit) unit->stop();
  return rc;
}
