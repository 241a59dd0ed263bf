// SIGTERM and SIGINT end the real program in every state: here with a data folder that cannot
// be made (a symbolic link to itself), whose box is up from the start, the signal sent at
// several moments of the start-up and after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QProcess>
#include <QThread>
#include <filesystem>
#include <string>

#include "support/folders.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

struct SignalCase {
  int signal;
  int afterMs;  // since the program started
};

class SignalEnds : public ::testing::TestWithParam<SignalCase> {
 protected:
  ~SignalEnds() override {
    if (dravo.state() != QProcess::NotRunning) dravo.kill(), dravo.waitForFinished(30000);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void start() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.string()));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((dir / ".config").string()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    dravo.setProcessEnvironment(env);
    dravo.setWorkingDirectory(QString::fromStdString(dir.string()));
    dravo.start(QStringLiteral(DRAVO_PATH), {QStringLiteral("--simulate")});
  }

  fs::path dir = freshFolder("dravo-signal");
  QProcess dravo;
};

TEST_P(SignalEnds, WhenTheDataFolderCannotBeMade) {
  fs::copy_file(DRAVO_SOURCE_DIR "/examples/MORVIN.INI", dir / "MORVIN.INI");
  fs::create_directory_symlink("data", dir / "data");  // data -> data: every open of it fails
  start();
  ASSERT_TRUE(dravo.waitForStarted(30000));
  QThread::msleep(static_cast<unsigned long>(GetParam().afterMs));
  ::kill(static_cast<pid_t>(dravo.processId()), GetParam().signal);
  // Generous: the machine may be busy, and the program may be built with sanitizers.
  EXPECT_TRUE(dravo.waitForFinished(60000)) << "still running after the signal";
  if (dravo.state() == QProcess::NotRunning && GetParam().afterMs >= 3000) {
    EXPECT_EQ(dravo.exitStatus(), QProcess::NormalExit) << dravo.readAllStandardError().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, SignalEnds,
                         ::testing::Values(SignalCase{SIGTERM, 0}, SignalCase{SIGTERM, 300},
                                           SignalCase{SIGTERM, 1000}, SignalCase{SIGTERM, 3000},
                                           SignalCase{SIGINT, 3000}, SignalCase{SIGTERM, 8000}),
                         [](const auto& info) {
                           return std::string(info.param.signal == SIGINT ? "Sigint" : "Sigterm") + "After" +
                                  std::to_string(info.param.afterMs) + "ms";
                         });

}  // namespace
}  // namespace dravo::testing
