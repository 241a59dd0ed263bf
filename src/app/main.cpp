// dravo: the service tool for the LPG lambda-control unit.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <memory>

#include "core/settings/messages.h"
#include "core/settings/port_names.h"
#include "qt/qt_serial_line.h"
#include "sim/pty_server.h"
#include "window/main_window.h"
#include "window/toolkit/prompter.h"

namespace {

struct Options {
  bool simulate = false;
  QString port;
};

Options parseOptions(const QApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromStdString(dravo::message(dravo::Msg::AppDescription)));
  parser.addHelpOption();
  const QCommandLineOption simulate(QStringLiteral("simulate"),
                                    QString::fromStdString(dravo::message(dravo::Msg::OptionSimulate)));
  const QCommandLineOption port(QStringLiteral("port"),
                                QString::fromStdString(dravo::message(dravo::Msg::OptionPort)),
                                QStringLiteral("port"));
  parser.addOption(simulate);
  parser.addOption(port);
  parser.process(app);
  return {parser.isSet(simulate), parser.value(port)};
}

// The simulated unit on a pseudo-terminal of its own; null with a message when none opens.
std::unique_ptr<dravo::sim::PtyServer> startSimulatedUnit(std::string& device) {
  auto unit = std::make_unique<dravo::sim::PtyServer>(dravo::sim::Faults{},
                                                      dravo::sim::LineOptions{.lineSpeed = true});
  std::string error;
  device = unit->openPseudoTerminal(&error);
  if (device.empty()) {
    std::fprintf(stderr, "dravo: cannot open a pseudo-terminal for the simulated unit: %s\n", error.c_str());
    return nullptr;
  }
  unit->start();
  return unit;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dravo"));
  const Options given = parseOptions(app);

  dravo::WindowOptions options;
  options.workingDirectory = QDir::currentPath().toStdString();
  std::unique_ptr<dravo::sim::PtyServer> unit;
  if (given.simulate && !(unit = startSimulatedUnit(options.portOverride))) return 1;
  if (!given.port.isEmpty()) options.portOverride = dravo::devicePathForPort(given.port.toStdString());

  dravo::QtSerialLine port;
  dravo::QtPrompter prompter;
  dravo::Form2 window(options, port, prompter);
  prompter.setOwner(&window);
  window.show();
  const int rc = app.exec();
  if (unit) unit->stop();
  return rc;
}
