// Recording a drive: Ctrl+R starts and stops, every accepted frame is a line, Ctrl+M marks,
// a recording that cannot be written stops with one message.
#include <QStatusBar>
#include <fstream>
#include <sstream>

#include "core/live/datalog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

// The window must be active before a test body runs, since Qt delivers shortcuts only in an active
// window; a failed ASSERT in SetUp skips the body.
class Recording : public WindowTest {
 protected:
  void SetUp() override {
    start();
    sent();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  void key(Qt::Key k) { QTest::keyClick(w.get(), k, Qt::ControlModifier); }
  static std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Throws when the folder is missing, so call it only after a recording has begun. The order of
  // the files is not defined.
  std::vector<fs::path> logs() {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir / "data" / "logs")) found.push_back(e.path());
    return found;
  }
};

TEST_F(Recording, CtrlRRecordsEveryFrameAndCtrlMMarks) {
  std::vector<std::uint8_t> b = block();
  // Rising direction with limits 50, 100 and 200, so the throttle value 60 below falls in the
  // small load region.
  b[reg::TPSST] = 0x01;
  b[reg::TPSVol] = 50;
  b[reg::TPSMaly] = 100;
  b[reg::TPSVelky] = 200;
  readBlock(b);
  key(Qt::Key_R);
  ASSERT_TRUE(w->parts().recording.recording());
  EXPECT_TRUE(c<QLabel>("RecordStatus")->text().isEmpty());  // until the status line is refreshed
  // The clock is set by hand, in milliseconds. The mark is made before it moves on and so shares
  // the time of the first frame, 1000.
  now = 1000;
  live(20, 31, 75);
  key(Qt::Key_M);
  now = 1500;
  QTest::mouseClick(c("Button27"), Qt::LeftButton);  // an emulation test: its codes are logged
  sent();
  // The code is logged without its top bit: 0x83 becomes 3. The frame before the test has no code
  // and reads back as -1.
  live(60, 30, 80, 0x83);
  w->parts().connection.refreshConnectionStatus();
  // 1500 ms is shown in whole seconds, rounded down.
  EXPECT_EQ(c<QLabel>("RecordStatus")->text(), QStringLiteral("● Záznam 00:01"));
  // Stopped before the file is read, so that all its lines are written out.
  key(Qt::Key_R);
  EXPECT_FALSE(w->parts().recording.recording());

  const auto files = logs();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".csv");
  const DatalogRead r = readDatalog(fileText(files[0]));
  EXPECT_EQ(r.badLine, 0) << r.problem;
  EXPECT_EQ(r.header.port, "/dev/ttyS1");
  ASSERT_TRUE(r.header.image);
  EXPECT_EQ((*r.header.image)[reg::TPSVol], 50);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].ms, 1000);
  EXPECT_EQ(r.rows[0].lambda, 31);
  EXPECT_EQ(r.rows[0].emulationCode, -1);
  EXPECT_EQ(r.rows[1].tps, 60);
  EXPECT_EQ(r.rows[1].region, LoadRegion::SmallLoad);
  EXPECT_EQ(r.rows[1].emulationCode, 3);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].ms, 1000);
}

TEST_F(Recording, AFullDiskStopsTheRecordingWithOneMessage) {
  // On Linux /dev/full opens normally but fails each write as a full disk does.
  ASSERT_FALSE(w->parts().recording.startRecording("/dev/full"));  // the header cannot be written
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("/dev/full")));
  EXPECT_FALSE(w->parts().recording.recording());
  live(1, 2, 3);
  EXPECT_EQ(prompter.errors.size(), 1u);
}

TEST_F(Recording, AFileGivenAtStartIsRecordedFromTheStart) {
  // SetUp has already started a window without a log file; the name must be set before start() to
  // count.
  w.reset();
  const fs::path log = dir / "drive.csv";
  logFile = log.string();
  start();
  live(5, 6, 7);
  w.reset();  // closing keeps every frame taken
  const DatalogRead r = readDatalog(fileText(log));
  EXPECT_EQ(r.badLine, 0);
  EXPECT_EQ(r.rows.size(), 1u);
}

}  // namespace
}  // namespace dravo::testing
