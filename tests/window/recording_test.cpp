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
  b[reg::TPSST] = 0x01;
  b[reg::TPSVol] = 50;
  b[reg::TPSMaly] = 100;
  b[reg::TPSVelky] = 200;
  readBlock(b);
  key(Qt::Key_R);
  ASSERT_TRUE(w->parts().model.recording().running);
  EXPECT_FALSE(c<QLabel>("RecordStatus")->text().isEmpty());  // the status line says so at once
  now = 1000;
  live(20, 31, 75);
  key(Qt::Key_M);
  now = 1500;
  QTest::mouseClick(c("Button27"), Qt::LeftButton);  // an emulation test: its codes are logged
  sent();
  live(60, 30, 80, 0x83);
  w->parts().statusLine.refreshConnectionStatus();
  EXPECT_EQ(c<QLabel>("RecordStatus")->text(), QStringLiteral("● Záznam 00:01"));
  key(Qt::Key_R);
  EXPECT_FALSE(w->parts().model.recording().running);

  const auto files = logs();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].extension(), ".csv");
  const DatalogRead r = readDatalog(fileText(files[0]));
  EXPECT_EQ(r.badLine, 0) << r.problem;
  EXPECT_EQ(r.header.port, "/dev/ttyS1");
  ASSERT_TRUE(r.header.image);
  EXPECT_EQ((*r.header.image)[reg::TPSVol], 50);
  ASSERT_EQ(r.rows.size(), 3u);  // the test's first code, and the frame that confirmed it
  EXPECT_EQ(r.rows[0].ms, 1000);
  EXPECT_EQ(r.rows[0].lambda, 31);
  EXPECT_EQ(r.rows[0].emulationCode, -1);
  EXPECT_EQ(r.rows[1].tps, 60);
  EXPECT_EQ(r.rows[1].region, LoadRegion::SmallLoad);
  EXPECT_EQ(r.rows[1].emulationCode, 3);
  ASSERT_EQ(r.marks.size(), 1u);
  EXPECT_EQ(r.marks[0].ms, 1000);
}

// ... and a recording that never began is no datalog in the vehicle's history.
TEST_F(Recording, AFullDiskStopsTheRecordingWithOneMessage) {
  int datalogs = 0;
  QObject::connect(&w->parts().model, &BenchModel::historyEvent,
                   [&](EventKind kind, const std::string&) { datalogs += kind == EventKind::Log; });
  ASSERT_FALSE(w->parts().recording.startRecording("/dev/full"));  // the header cannot be written
  EXPECT_EQ(datalogs, 0);
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("/dev/full")));
  EXPECT_FALSE(w->parts().model.recording().running);
  live(1, 2, 3);
  EXPECT_EQ(prompter.errors.size(), 1u);
}

// dravo --log FILE records before the unit's block is read: the image line follows when it
// is, and again when another unit answers; each row is judged by the image before it.
TEST_F(Recording, AFileGivenAtStartIsRecordedFromTheStartWithTheUnitsImageAsItComes) {
  w.reset();
  const fs::path log = dir / "drive.csv";
  logFile = log.string();
  unitAtStart.reset();  // its connection read goes unanswered
  start();
  live(5, 6, 7);
  std::vector<std::uint8_t> a = block(), b = block();
  a[reg::VolDorMax] = 90;
  b[reg::VolDorMax] = 115;
  b[reg::VolDorMin] = 7;
  sent();
  readBlock(a);
  live(5, 6, 7);
  sent();
  readBlock(b);
  live(5, 6, 7);
  w.reset();  // closing keeps every frame taken
  const DatalogRead r = readDatalog(fileText(log));
  EXPECT_EQ(r.badLine, 0) << r.problem;
  EXPECT_FALSE(r.header.image) << fileText(log);  // nothing was known of the unit yet
  ASSERT_EQ(r.images.size(), 2u);
  EXPECT_EQ(r.images[0][reg::VolDorMax], 90);
  EXPECT_EQ(r.images[1][reg::VolDorMax], 115);
  std::vector<int> images;
  for (const DatalogRow& row : r.rows) images.push_back(row.image);
  EXPECT_EQ(images, (std::vector<int>{-1, 0, 1}));
}

}  // namespace
}  // namespace dravo::testing
