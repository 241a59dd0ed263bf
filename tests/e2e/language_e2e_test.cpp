// The programs as a technician starts them: from the desktop menu into a folder of his own,
// and in his language.
#include <gtest/gtest.h>

#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>

#include "support/folders.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

// Starts the built programs as child processes and judges them from outside, by exit code, printed
// text and the files they leave. The language checks go through one helper that runs a program to
// its end, with an environment whose locale is fixed beforehand. The desktop start handles its
// process itself, because that program keeps running until it is sent SIGTERM.
struct Outcome {
  int code = -1;
  QString out;
};

Outcome run(const char* program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QString::fromLatin1(program), args);
  Outcome r;
  // A program that fails to start or outlasts the minute returns code -1 with no text, and a crash
  // gives -1 as well, so neither passes for an expected 0, 1 or 2.
  if (!p.waitForFinished(60000)) return r;
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  // Both streams are joined, so a test finds a message whichever one it was written to.
  r.out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
  return r;
}

QProcessEnvironment withLocale(const char* lang) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // These take precedence over LANG; one inherited from the tester's shell would decide the
  // language instead.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) env.remove(QLatin1String(v));
  env.insert(QStringLiteral("LANG"), QLatin1String(lang));
  return env;
}

// The desktop entry starts `dravo --user-folder`: a home folder of its own gets ~/Dravo with
// the example settings file, and the program works there.
TEST(DesktopStart, WorksInAFolderOfTheUsersOwnMadeOnFirstUse) {
  const fs::path home = freshFolder("dravo-home");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), QString::fromStdString(home.string()));
  // Set as well as HOME, since an inherited value would lead to the tester's real configuration.
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((home / ".config").string()));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess dravo;
  dravo.setProcessEnvironment(env);
  dravo.setWorkingDirectory(QString::fromStdString(home.string()));
  dravo.start(QStringLiteral(DRAVO_PATH), {QStringLiteral("--user-folder"), QStringLiteral("--simulate")});
  ASSERT_TRUE(dravo.waitForStarted(30000));
  const fs::path data = home / "Dravo" / "data";
  // Up to 600 waits of 100 ms, about a minute; the data folder is the sign that the start got far
  // enough to check.
  for (int i = 0; i < 600 && !fs::is_directory(data); ++i) QThread::msleep(100);
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_EQ(contents(home / "Dravo" / "MORVIN.INI"), contents(DRAVO_SOURCE_DIR "/examples/MORVIN.INI"));
  EXPECT_FALSE(fs::exists(home / "data"));  // nothing in the folder it was started from
  ::kill(static_cast<pid_t>(dravo.processId()), SIGTERM);
  EXPECT_TRUE(dravo.waitForFinished(30000));
  // Removed after the wait for the program's end, so that it is not still writing there.
  fs::remove_all(home);
}

// --lang first, then the locale; an unknown --lang is refused.
TEST(Languages, TheProgramsSpeakTheLanguageAskedFor) {
  // C.UTF-8 names no language, and the programs are then expected to speak Czech.
  const QProcessEnvironment english = withLocale("en_GB.UTF-8"), posix = withLocale("C.UTF-8");
  EXPECT_TRUE(
      run(DRAVO_CLI_PATH, {QStringLiteral("bogus")}, posix).out.contains(QStringLiteral("neznámý příkaz")));
  EXPECT_TRUE(run(DRAVO_CLI_PATH, {QStringLiteral("bogus")}, english)
                  .out.contains(QStringLiteral("unknown command")));
  // The locale is English here, so Polish text shows that the option outranks it.
  EXPECT_TRUE(
      run(DRAVO_CLI_PATH, {QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("bogus")}, english)
          .out.contains(QStringLiteral("nieznane polecenie")));
  const Outcome bad = run(DRAVO_CLI_PATH, {QStringLiteral("--lang=de"), QStringLiteral("ports")}, english);
  EXPECT_EQ(bad.code, 2);
  EXPECT_TRUE(bad.out.contains(QStringLiteral("de"))) << bad.out.toStdString();

  // Without DISPLAY, the help has to come out with no X display to open a window on.
  QProcessEnvironment headless = posix;
  headless.remove(QStringLiteral("DISPLAY"));
  headless.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(freshFolder("dravo-config")));
  const Outcome help =
      run(DRAVO_PATH, {QStringLiteral("--lang"), QStringLiteral("pl"), QStringLiteral("--help")}, headless);
  EXPECT_EQ(help.code, 0);
  EXPECT_TRUE(help.out.contains(QStringLiteral("Wyświetla tę pomoc."))) << help.out.toStdString();
  // The window program refuses an unknown language with 1, where dravo-cli above gives 2.
  EXPECT_EQ(run(DRAVO_PATH, {QStringLiteral("--lang"), QStringLiteral("xx")}, headless).code, 1);
}

}  // namespace
}  // namespace dravo::testing
