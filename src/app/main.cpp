// dravo: the service tool for the LPG lambda-control unit.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <memory>

#include "core/settings/port_names.h"
#include "sim/pty_server.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravo"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Service tool for the LPG lambda-control unit. Reads MORVIN.INI from the working directory."));
  parser.addHelpOption();
  const QCommandLineOption simulate(
      QStringLiteral("simulate"),
      QStringLiteral("Run a simulated unit on a pseudo-terminal and talk to it."));
  const QCommandLineOption port(
      QStringLiteral("port"),
      QStringLiteral("Serial port to use instead of the settings file's (COM2, ttyUSB0, /dev/...)."),
      QStringLiteral("name"));
  parser.addOption(simulate);
  parser.addOption(port);
  parser.process(app);

  dravo::WindowOptions options;
  options.workingDirectory = QDir::currentPath().toStdString();
  std::unique_ptr<dravo::sim::PtyServer> unit;
  if (parser.isSet(simulate)) {
    unit = std::make_unique<dravo::sim::PtyServer>(dravo::sim::Faults{},
                                                   dravo::sim::LineOptions{.lineSpeed = true});
    std::string error;
    options.portOverride = unit->openPseudoTerminal(&error);
    if (options.portOverride.empty()) {
      std::fprintf(stderr, "dravo: cannot open a pseudo-terminal for the simulated unit: %s\n",
                   error.c_str());
      return 1;
    }
    unit->start();
  }
  if (parser.isSet(port)) options.portOverride = dravo::devicePathForPort(parser.value(port).toStdString());

  dravo::Form2 window(options);
  window.show();
  const int rc = app.exec();
  if (unit) unit->stop();
  return rc;
}
