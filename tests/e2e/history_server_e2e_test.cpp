// The program against a history server that hangs: SIGTERM ends it in seconds whatever the
// server does, and what it had not written is in its outbox for the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/history/database_location.h"
#include "history/history_store.h"
#include "support/folders.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

class ProgramOnServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server("start"));
    std::getline(std::ifstream(dir / "pg" / "url"), url);
  }
  void TearDown() override {
    if (dravo.state() != QProcess::NotRunning) dravo.kill(), dravo.waitForFinished(30000);
    server("stop");
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  bool server(const std::string& action) {
    const std::string state = (dir / "pg").string();
    return std::system((std::string(DRAVO_PG_SCRIPT) + " " + action + " " + state + " >/dev/null").c_str()) ==
           0;
  }
  int sessions() {
    std::string problem;
    auto store = HistoryStore::open(*parseDatabaseLocation(url, problem)).store;
    if (!store) return -1;
    int n = 0;
    for (const Vehicle& v : store->vehicles()) n += static_cast<int>(store->events(v.id).size());
    return store->answers() ? n + 1 : -1;  // reachable; its vehicles' events counted
  }

  fs::path dir = freshFolder("dravo-program-server");
  std::string url;
  QProcess dravo;
};

TEST_F(ProgramOnServer, SigtermEndsTheProgramInSecondsWhileTheServerHangs) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.string()));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((dir / ".config").string()));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  fs::copy_file(DRAVO_SOURCE_DIR "/examples/MORVIN.INI", dir / "MORVIN.INI");
  dravo.setProcessEnvironment(env);
  dravo.setWorkingDirectory(QString::fromStdString(dir.string()));
  dravo.start(QStringLiteral(DRAVO_PATH),
              {QStringLiteral("--simulate"), QStringLiteral("--db"), QString::fromStdString(url)});
  ASSERT_TRUE(dravo.waitForStarted(30000));
  const fs::path data = dir / "data";
  for (int i = 0; i < 600 && !fs::is_directory(data); ++i) QThread::msleep(100);
  ASSERT_TRUE(fs::is_directory(data)) << dravo.readAllStandardError().toStdString();
  ASSERT_GT(sessions(), 0);
  QThread::msleep(1500);  // the simulated unit's block is read, and recorded
  ASSERT_TRUE(server("hang"));
  QThread::msleep(500);
  QElapsedTimer ending;
  ending.start();
  ::kill(static_cast<pid_t>(dravo.processId()), SIGTERM);
  ASSERT_TRUE(dravo.waitForFinished(30000));
  EXPECT_LT(ending.elapsed(), 15000);
  EXPECT_EQ(dravo.exitStatus(), QProcess::NormalExit);
  // At least the session's end waits in the outbox for the next start.
  std::string problem;
  const std::string outbox = outboxFileFor(*parseDatabaseLocation(url, problem), data.string());
  EXPECT_GT(fs::file_size(outbox), 0u);
  const QString said = QString::fromLocal8Bit(dravo.readAllStandardError());
  EXPECT_TRUE(said.contains(QStringLiteral("při příštím spuštění"))) << said.toStdString();
}

}  // namespace
}  // namespace dravo::testing
