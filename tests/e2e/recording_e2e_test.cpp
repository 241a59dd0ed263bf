// dravo --simulate --log FILE: the program records a drive from its start, and the file it
// leaves is read back whole.
#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>
#include <sstream>

#include "core/live/datalog.h"
#include "support/folders.h"
#include "support/wait.h"

namespace dravo {
namespace {

DatalogRead readLog(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return readDatalog(s.str());
}

// dravo on the offscreen platform in a folder of its own, with a settings file that asks
// nothing at start-up.
void startDravo(QProcess& dravo, const std::string& dir, const QStringList& arguments) {
  std::ofstream(dir + "/MORVIN.INI") << "[Komunikace]\nObeznik=100\n";  // no box about a missing one
  dravo.setWorkingDirectory(QString::fromStdString(dir));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(dir));  // settings of its own
  dravo.setProcessEnvironment(env);
  dravo.start(QStringLiteral(DRAVO_PATH), arguments);
}

TEST(RecordingProgram, SimulateWithALogGivesAFileTheReaderTakesBack) {
  const std::string dir = testing::freshFolder("dravo-log");
  const std::string log = dir + "/drive.csv";
  QProcess dravo;
  startDravo(dravo, dir,
             {QStringLiteral("--simulate"), QStringLiteral("--log"), QString::fromStdString(log)});
  ASSERT_TRUE(dravo.waitForStarted(10000));
  auto readBack = [&] { return readLog(log); };
  ASSERT_TRUE(
      testing::waitUntil([&] { return readBack().rows.size() >= 8; }, 30000));  // flushed every second
  dravo.terminate();  // closed as the technician would: the last frames are written too
  ASSERT_TRUE(dravo.waitForFinished(10000));
  EXPECT_EQ(dravo.exitStatus(), QProcess::NormalExit);
  const DatalogRead r = readBack();
  EXPECT_EQ(r.badLine, 0) << r.problem;
  EXPECT_GE(r.rows.size(), 8u);
  EXPECT_NE(r.header.port.find("/dev/pts/"), std::string::npos);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// The chart window comes from its module beside the program, loaded at --chart before the
// event loop runs: once the recording has its first frame, any failure has been told.
TEST(RecordingProgram, TheChartModuleLoadsBesideTheProgram) {
  const std::string dir = testing::freshFolder("dravo-chart");
  const std::string log = dir + "/drive.csv";
  QProcess dravo;
  startDravo(dravo, dir,
             {QStringLiteral("--simulate"), QStringLiteral("--chart"), QStringLiteral("--log"),
              QString::fromStdString(log)});
  ASSERT_TRUE(dravo.waitForStarted(10000));
  ASSERT_TRUE(testing::waitUntil([&] { return !readLog(log).rows.empty(); }, 30000));
  dravo.terminate();
  ASSERT_TRUE(dravo.waitForFinished(10000));
  const QByteArray errors = dravo.readAllStandardError();
  EXPECT_FALSE(errors.contains("dravo:")) << errors.toStdString();
  EXPECT_EQ(dravo.exitStatus(), QProcess::NormalExit);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace dravo
