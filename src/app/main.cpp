// dravo: the service tool for the LPG lambda-control unit.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app_messages.h"
#include "core/settings/port_names.h"
#include "core/settings/settings_messages.h"
#include "core/settings/user_folder.h"
#include "history/database_thread.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_text.h"
#include "qt/qt_translations.h"
#include "sim/pty_server.h"
#include "toolkit/guarded_application.h"
#include "toolkit/prompter.h"
#include "toolkit/termination.h"
#include "window/dialogs/workshop_dialog.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace {

struct Options {
  bool simulate = false, chart = false, userFolder = false;
  QString port, log, play, db;
  dravo::Language language = dravo::Language::Source;
};

// --lang, else the language chosen in the window, else the unit's own texts. An unknown
// --lang stops the program; an unknown remembered one is passed over.
dravo::Language chosenLanguage(const QStringList& arguments) {
  if (const std::optional<QString> given = dravo::languageArgument(arguments)) {
    if (auto known = dravo::parseLanguage(given->toStdString())) return *known;
    std::fprintf(stderr, "dravo: %s\n",
                 dravo::message(dravo::SettingsMsg::LanguageUnknown, {given->toStdString()}).c_str());
    std::exit(1);
  }
  const QString kept =
      dravo::WindowOptions{}.userSettings()->value(QLatin1String(dravo::LanguageKey)).toString();
  return dravo::parseLanguage(kept.toStdString()).value_or(dravo::Language::Source);
}

// Read with an application object that needs no display: --help and --version answer, and
// bad options are refused, on a machine without one too.
Options parseOptions(int argc, char** argv) {
  QCoreApplication core(argc, argv);
  const dravo::Language language = chosenLanguage(core.arguments());
  dravo::installLanguage(core, language);  // the help in the language too
  QCommandLineParser parser;
  parser.setApplicationDescription(text(dravo::AppMsg::Description));
  // Qt's own help option speaks English even with its translations: this one is ours.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                text(dravo::AppMsg::OptionHelp));
  parser.addOption(help);
  parser.addVersionOption();
  const QCommandLineOption simulate(QStringLiteral("simulate"), text(dravo::AppMsg::OptionSimulate));
  const QCommandLineOption port(QStringLiteral("port"), text(dravo::AppMsg::OptionPort),
                                QStringLiteral("port"));
  const QString file = text(dravo::AppMsg::OptionFileValue);
  const QCommandLineOption log(QStringLiteral("log"), text(dravo::AppMsg::OptionLog), file);
  const QCommandLineOption chart(QStringLiteral("chart"), text(dravo::AppMsg::OptionChart));
  const QCommandLineOption play(QStringLiteral("play"), text(dravo::AppMsg::OptionPlay), file);
  const QCommandLineOption db(QStringLiteral("db"), text(dravo::AppMsg::OptionDb), QStringLiteral("url"));
  const QCommandLineOption lang(QStringLiteral("lang"), text(dravo::AppMsg::OptionLang),
                                QStringLiteral("source|cs|pl|en"));
  const QCommandLineOption userFolder(QStringLiteral("user-folder"), text(dravo::AppMsg::OptionUserFolder));
  for (const auto* o : {&simulate, &port, &log, &chart, &play, &db, &lang, &userFolder}) parser.addOption(*o);
  parser.process(core);
  if (parser.isSet(help)) parser.showHelp(0);
  return {parser.isSet(simulate), parser.isSet(chart), parser.isSet(userFolder), parser.value(port),
          parser.value(log),      parser.value(play),  parser.value(db),         language};
}

// The simulated unit on a pseudo-terminal of its own, not yet answering; null with a message
// when none opens.
std::unique_ptr<dravo::sim::PtyServer> openSimulatedUnit(std::string& device) {
  auto unit = std::make_unique<dravo::sim::PtyServer>(dravo::sim::Faults{},
                                                      dravo::sim::LineOptions{.lineSpeed = true});
  std::string error;
  device = unit->openPseudoTerminal(&error);
  if (device.empty()) {
    std::fprintf(stderr, "dravo: %s\n", dravo::message(dravo::AppMsg::SimulatorFailed, {error}).c_str());
    return nullptr;
  }
  return unit;  // started once the window shows
}

// A start from the desktop menu works in ~/Dravo, made on first use; where, it says once. When
// the folder cannot be made, the program works where it was started and says why.
void enterUserFolder(dravo::WindowOptions& options) {
  QFile example(QStringLiteral(":/MORVIN.INI"));
  const QByteArray settings = example.open(QIODevice::ReadOnly) ? example.readAll() : QByteArray();
  const dravo::UserFolder folder = dravo::prepareUserFolder(
      QDir::homePath().toStdString(),
      std::string_view(settings.constData(), static_cast<std::size_t>(settings.size())));
  if (folder.error.empty() || folder.made) QDir::setCurrent(QString::fromStdString(folder.path.string()));
  if (!folder.error.empty())
    options.startNotice = folder.error;
  else if (folder.made)
    options.startNotice = dravo::message(dravo::SettingsMsg::UserFolderMade, {folder.path.string()});
}

// The window until it closes; its parts (and their threads) are gone when this returns.
int runWindow(const dravo::WindowOptions& options, const Options& given, dravo::sim::PtyServer* unit) {
  dravo::QtSerialLine port;
  dravo::QtPrompter prompter;
  dravo::Form2 window(options, port, prompter);
  prompter.setOwner(&window);
  window.show();
  if (unit) unit->start();  // the requests sent meanwhile wait in the pseudo-terminal
  if (given.chart || !given.play.isEmpty()) window.parts().chart.ChartClick();
  if (!given.play.isEmpty()) window.parts().playback.startPlayback(options.playFile);
  return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("Dravo"));
  QCoreApplication::setApplicationVersion(QStringLiteral(DRAVO_VERSION));
  const Options given = parseOptions(argc, argv);
  dravo::GuardedApplication app(argc, argv);
  dravo::installLanguage(app, given.language);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/dravo-64.png")));

  dravo::WindowOptions options;
  if (given.userFolder) enterUserFolder(options);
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

  const int rc = runWindow(options, given, unit.get());
  if (unit) unit->stop();
  // A database that stopped answering holds a thread still: what it had to write is in the
  // outbox, and the program ends without waiting for it.
  if (dravo::DatabaseThread::leftBehind() > 0) {
    std::fflush(nullptr);
    std::_Exit(rc);
  }
  return rc;
}
