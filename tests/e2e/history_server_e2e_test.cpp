// The program against its history: a server that hangs (SIGTERM ends it in seconds whatever
// the server does, and what it had not written is in its outbox for the next start), and one
// SQLite file shared by several programs killed in turn.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "core/history/database_location.h"
#include "history/history_store.h"
#include "sim/pty_server.h"
#include "support/folders.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

// Generous: the machine may be busy with other tests. No event loop runs here.
bool soon(const std::function<bool()>& done) {
  for (int i = 0; i < 600; ++i, QThread::msleep(100))
    if (done()) return true;
  return false;
}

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

// dravo-cli reading the unit for a vehicle while the server hangs: the command ends in seconds
// with the unit's work done, and its records wait in the outbox for the next that records.
TEST_F(ProgramOnServer, TheCliEndsInSecondsWhileTheServerHangs) {
  sim::PtyServer unit{{}, {.lineSpeed = true}};
  const std::string device = unit.openPseudoTerminal();
  ASSERT_FALSE(device.empty());
  unit.start();
  const QString db = QStringLiteral("--db=") + QString::fromStdString(url);
  QProcess cli;
  cli.setWorkingDirectory(QString::fromStdString(dir.string()));
  const auto runCli = [&](const QStringList& args) {
    cli.start(QStringLiteral(DRAVO_CLI_PATH), args);
    return cli.waitForFinished(60000) && cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
  };
  ASSERT_EQ(runCli({"vehicle", "add", "--plate", "1AB 2345", db}), 0)
      << cli.readAllStandardError().toStdString();
  fs::create_directories(dir / "data");
  ASSERT_TRUE(server("hang"));
  QElapsedTimer took;
  took.start();
  const int code = runCli({"read", QString::fromStdString("--port=" + device), "--vehicle", "1AB 2345", db});
  const std::string said = cli.readAllStandardError().toStdString();
  EXPECT_EQ(code, 0) << said;  // the unit was read all the same
  EXPECT_LT(took.elapsed(), 30000);
  EXPECT_NE(said.find("zapíší se při příštím spuštění"), std::string::npos) << said;
  std::string problem;
  const std::string outbox = outboxFileFor(*parseDatabaseLocation(url, problem), (dir / "data").string());
  EXPECT_GT(fs::file_size(outbox), 0u);
  unit.stop();
}

// Two windows and two dravo-cli loops on one folder's SQLite file, each window killed with
// SIGKILL in turn: no record the file held goes missing, the sound file is never moved aside,
// and the next start writes what the killed windows left in their outboxes.
class ProgramsOnOneFolder : public ::testing::Test {
 protected:
  ~ProgramsOnOneFolder() override {
    for (auto& p : programs)
      if (p->state() != QProcess::NotRunning)
        ::kill(-static_cast<pid_t>(p->processId()), SIGKILL), p->waitForFinished();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  QProcess& launch(const QString& program, const QStringList& arguments) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QString::fromStdString(dir.string()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(QString::fromStdString(dir.string()));
    p->setChildProcessModifier([] { ::setpgid(0, 0); });  // a loop is killed with its dravo-cli
    p->start(program, arguments);
    EXPECT_TRUE(p->waitForStarted(30000));
    programs.push_back(std::move(p));
    return *programs.back();
  }
  // The events the file holds now, read as another program would; -1: not readable.
  long long events() {
    long long n = -1;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
      db.setDatabaseName(QString::fromStdString((dir / "data" / "historie.sqlite").string()));
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
      QSqlQuery count(db);
      if (db.open() && count.exec(QStringLiteral("SELECT count(*) FROM events")) && count.next())
        n = count.value(0).toLongLong();
      count.finish();
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return n;
  }
  bool movedAside() {
    for (const auto& entry : fs::directory_iterator(dir / "data"))
      if (entry.path().filename().string().find("poskozeny") != std::string::npos) return true;
    return false;
  }
  std::uintmax_t outboxBytes() {
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(dir / "data"))
      if (entry.path().filename().string().starts_with("historie.outbox")) bytes += entry.file_size();
    return bytes;
  }

  fs::path dir = freshFolder("dravo-one-folder");
  std::vector<std::unique_ptr<QProcess>> programs;
};

TEST_F(ProgramsOnOneFolder, KilledInTurnTheyLoseNothingTheFileHeld) {
  fs::copy_file(DRAVO_SOURCE_DIR "/examples/MORVIN.INI", dir / "MORVIN.INI");
  QProcess& first = launch(QStringLiteral(DRAVO_PATH), {QStringLiteral("--simulate")});
  ASSERT_TRUE(soon([&] { return events() > 0; }));  // its connection read is kept
  QProcess& second = launch(QStringLiteral(DRAVO_PATH), {QStringLiteral("--simulate")});
  const QString loop =
      QStringLiteral("while :; do '%1' vehicle list >/dev/null 2>&1; done").arg(DRAVO_CLI_PATH);
  launch(QStringLiteral("bash"), {QStringLiteral("-c"), loop});
  launch(QStringLiteral("bash"), {QStringLiteral("-c"), loop});
  long long held = 0;
  ASSERT_TRUE(soon([&] { return (held = events()) >= 2; }));  // both windows' reads
  for (QProcess* window : {&first, &second}) {
    QThread::msleep(1500);
    held = std::max(held, events());
    ::kill(static_cast<pid_t>(window->processId()), SIGKILL);
    window->waitForFinished(30000);
    QThread::msleep(1500);  // the loops go on opening and closing the file
    EXPECT_GE(events(), held) << "records the file held went missing";
  }
  for (auto& p : programs)  // the loops end
    if (p->state() != QProcess::NotRunning)
      ::kill(-static_cast<pid_t>(p->processId()), SIGKILL), p->waitForFinished();
  EXPECT_FALSE(movedAside());
  // The next start writes what both windows left, and ends with nothing left over.
  QProcess& next = launch(QStringLiteral(DRAVO_PATH), {QStringLiteral("--simulate")});
  EXPECT_TRUE(soon([&] { return outboxBytes() == 0 || events() > held; }));
  QThread::msleep(1500);
  ::kill(static_cast<pid_t>(next.processId()), SIGTERM);
  ASSERT_TRUE(next.waitForFinished(30000));
  EXPECT_EQ(outboxBytes(), 0u);
  EXPECT_GE(events(), held);
  EXPECT_FALSE(movedAside());
}

}  // namespace
}  // namespace dravo::testing
