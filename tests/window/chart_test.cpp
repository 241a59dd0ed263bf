// The chart window driven through its object names: opening it, what it draws from, the
// record and mark buttons, the span it remembers, and playing a recording back.
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <fstream>

#include "chart/chart_window.h"
#include "core/live/datalog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

class Chart : public WindowTest {
 protected:
  void SetUp() override {
    start();
    sent();
  }
  ChartWindow* open() {
    QApplication::setActiveWindow(w.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w.get(), Qt::Key_G, Qt::ControlModifier);
    auto* chart = qobject_cast<ChartWindow*>(onScreen<ChartWindow>("ChartWindow"));
    EXPECT_NE(chart, nullptr);
    return chart;
  }
  // A recording of 30 s: a frame every 100 ms with the lambda rising, and a mark at 12 s.
  fs::path writeLog(const std::string& tail = {}) {
    std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", std::nullopt});
    for (int i = 0; i <= 300; ++i) {
      text += datalogRowLine({i * 100, "2026-12-15T10:00:00.000", 20, i % 60, 75, LoadRegion::Idle, -1});
      if (i == 120) text += datalogMarkLine({1, 12'000});
    }
    const fs::path path = dir / "drive.csv";
    std::ofstream(path, std::ios::binary) << text << tail;
    return path;
  }
};

TEST_F(Chart, CtrlGOpensOneNonModalWindowThatShowsTheRecentPast) {
  now = 1000;
  live(20, 31, 75);  // before the chart was ever opened
  now = 1100;
  live(60, 40, 80);
  ChartWindow* chart = open();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
  EXPECT_FALSE(chart->isModal());
  EXPECT_EQ(chart->objectName(), QStringLiteral("ChartWindow"));
  EXPECT_GE(w->parts().model.chartHistory.size(), 2u);  // and the frame that confirmed a jump
  ASSERT_NE(w->parts().model.chartHistory.at(1050), nullptr);
  EXPECT_EQ(w->parts().model.chartHistory.at(1050)->lambda, 31);
  chart->resize(900, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return chart->plot()->chart()->plotArea().width() > 400; }, 20000));
  auto* plot = child<QAbstractScrollArea>(chart, "ChartPlot");
  QMouseEvent move(QEvent::MouseMove, QPointF(plot->viewport()->rect().center()),
                   plot->viewport()->mapToGlobal(QPointF(plot->viewport()->rect().center())), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(plot->viewport(), &move);  // the cursor reads a time
  EXPECT_TRUE(child<QLabel>(chart, "ChartCursor")->text().contains(QStringLiteral("lambda 0.80 V")))
      << child<QLabel>(chart, "ChartCursor")->text().toStdString();
  QTest::mouseClick(c("ChartButton"), Qt::LeftButton);  // the status line's button: the same window
  EXPECT_EQ(onScreen<ChartWindow>("ChartWindow"), chart);
  EXPECT_DOUBLE_EQ(w->parts().chartFeed.chartThresholds().lambdaV, 0.0);
}

TEST_F(Chart, RecordAndMarkButtonsRecordTheDrive) {
  ChartWindow* chart = open();
  QTest::mouseClick(child<QPushButton>(chart, "RecordButton"), Qt::LeftButton);
  ASSERT_TRUE(w->parts().model.recording().running);
  EXPECT_EQ(child<QPushButton>(chart, "RecordButton")->text(), QStringLiteral("■ Zastavit záznam"));
  now = 2000;
  live(20, 31, 75);
  QTest::mouseClick(child<QPushButton>(chart, "MarkButton"), Qt::LeftButton);
  ASSERT_EQ(w->parts().model.chartHistory.marks().size(), 1u);
  EXPECT_EQ(w->parts().model.chartHistory.marks()[0].ms, 2000);
  QTest::mouseClick(child<QPushButton>(chart, "RecordButton"), Qt::LeftButton);
  EXPECT_FALSE(w->parts().model.recording().running);
  EXPECT_EQ(child<QPushButton>(chart, "RecordButton")->text(), QStringLiteral("● Nahrávat"));
}

TEST_F(Chart, SpanAndPlaceAreRememberedForTheNextWindow) {
  ChartWindow* chart = open();
  child<QComboBox>(chart, "SpanBox")->setCurrentIndex(3);
  EXPECT_EQ(chart->spanMs(), 600'000);
  chart->move(40, 50);
  chart->close();
  w.reset();
  start();
  chart = open();
  EXPECT_EQ(chart->spanMs(), 600'000);
}

TEST_F(Chart, PlaybackHoldsPollingAndFeedsTheReadoutAndTheChart) {
  ChartWindow* chart = open();
  prompter.openAnswers.push_back(QString::fromStdString(writeLog().string()));
  QTest::mouseClick(child<QPushButton>(chart, "OpenLogButton"), Qt::LeftButton);
  ASSERT_TRUE(w->parts().model.playback().active);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(
      c<QLabel>("ConnectionStatus")->text().startsWith(QStringLiteral("Přehrává se záznam drive.csv (1×")));
  EXPECT_EQ(c<QLabel>("L2")->text(), QStringLiteral("0"));  // the first row at once
  w->parts().link.ObeznikTimer();
  EXPECT_TRUE(sent().empty());  // the unit is not asked meanwhile

  child<QComboBox>(chart, "SpeedBox")->setCurrentIndex(2);  // 16x
  now += 1000;                                              // 16 s of the recording
  w->parts().playback.PlaybackTimer();
  EXPECT_EQ(c<QLabel>("L2")->text(), QStringLiteral("40"));  // row 160: 160 % 60
  EXPECT_EQ(w->parts().model.chartHistory.marks().size(), 1u);

  child<QSlider>(chart, "SeekSlider")->setValue(5000);  // back to 5 s: the mark is not yet drawn
  EXPECT_EQ(c<QLabel>("L2")->text(), QStringLiteral("50"));
  EXPECT_TRUE(w->parts().model.chartHistory.marks().empty());
  EXPECT_EQ(w->parts().model.chartHistory.lastMs(), 5000);

  QTest::mouseClick(child<QPushButton>(chart, "PlayButton"), Qt::LeftButton);  // pause
  EXPECT_FALSE(w->parts().model.playback().playing);
  QTest::mouseClick(child<QPushButton>(chart, "LeavePlaybackButton"), Qt::LeftButton);
  EXPECT_FALSE(w->parts().model.playback().active);
  // The unit was not watched meanwhile: whoever answers now is read before polling goes on.
  w->parts().link.ObeznikTimer();
  EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0xFF, 0x03}));
  answerTwice(risingTpsBlock());
  sent();
  w->parts().link.ObeznikTimer();
  EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0x0F, 0x03}));  // polling again
}

TEST_F(Chart, ADamagedRecordingPlaysUpToItsFirstBadLine) {
  const fs::path log = writeLog("123,oops\n");
  ASSERT_TRUE(w->parts().playback.startPlayback(log.string()));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("na řádku 305 (řádek nemá 10 sloupců)")))
      << prompter.messages[0].text.toStdString();
  EXPECT_EQ(w->parts().model.playback().lengthMs, 30'000);

  prompter.messages.clear();
  std::ofstream(dir / "empty.csv") << "nothing here\n";
  EXPECT_FALSE(w->parts().playback.startPlayback((dir / "empty.csv").string()));
  EXPECT_EQ(prompter.messages.size(), 2u);  // damaged at line 1, and nothing to play
  EXPECT_FALSE(w->parts().playback.startPlayback((dir / "missing.csv").string()));
  EXPECT_EQ(prompter.errors.size(), 1u);
}

// The main window's Ctrl keys do the same in the chart window.
TEST_F(Chart, TheMainWindowsKeysWorkInTheChartWindow) {
  ChartWindow* chart = open();
  QApplication::setActiveWindow(chart);
  ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
  QTest::keyClick(chart, Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(w->parts().model.recording().running);
  now += 500;
  QTest::keyClick(chart, Qt::Key_M, Qt::ControlModifier);
  EXPECT_EQ(w->parts().model.chartHistory.marks().size(), 1u);
  QTest::keyClick(chart, Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(w->parts().model.recording().running);
  QTest::keyClick(chart, Qt::Key_P, Qt::ControlModifier);
  auto* ports = w->findChild<QDialog*>(QStringLiteral("PortDialog"));
  ASSERT_NE(ports, nullptr);
  EXPECT_TRUE(ports->isVisible());
  ports->reject();
  QTest::keyClick(chart, Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(chart->isVisible());
}

// A place remembered on a larger screen is fitted to this one.
TEST_F(Chart, APlaceFromALargerScreenIsFittedToThisOne) {
  ChartWindow* chart = open();
  chart->setGeometry(900, 500, 1600, 1000);
  chart->close();
  w.reset();
  start();
  chart = open();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(room.contains(chart->geometry())) << chart->geometry().x() << "," << chart->geometry().y()
                                                << " " << chart->width() << "x" << chart->height();
}

// The chart's thresholds and the readout's markers follow the unit the recording was made
// with; the screen's image is not touched, and comes back when playback ends.
TEST_F(Chart, PlaybackShowsTheRecordedUnitsThresholds) {
  RegisterImage recorded{};
  recorded[0] = 0x01, recorded[33] = 0x03;
  recorded[reg::HraNapLambda] = 30, recorded[reg::TPSVol] = 60, recorded[reg::TPSMaly] = 120;
  recorded[reg::TPSVelky] = 180, recorded[reg::TPSST] = 0x01;  // rising: 100 is small load
  std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", recorded});
  text += datalogRowLine({0, "2026-12-15T10:00:00.000", 100, 20, 75, LoadRegion::SmallLoad, -1});
  const fs::path log = dir / "unit.csv";
  std::ofstream(log, std::ios::binary) << text;
  const RegisterImage screen = imageOf(w->parts().model.image.block());
  RegisterBlock recordedBlock;
  recordedBlock.assign(recorded);

  ASSERT_TRUE(w->parts().playback.startPlayback(log.string()));
  EXPECT_EQ(w->parts().chartFeed.chartThresholds().lambdaV, chartThresholds(recordedBlock).lambdaV);
  EXPECT_EQ(leftOf("HraniceLambda"), thresholdMarkers(recordedBlock).HraniceLambda);
  EXPECT_EQ(leftOf("TPS2"), thresholdMarkers(recordedBlock).TPS2);
  EXPECT_EQ(w->parts().readout.highlighted(), LoadRegion::SmallLoad);
  EXPECT_EQ(imageOf(w->parts().model.image.block()), screen);

  w->parts().playback.PlaybackLeaveClick();
  EXPECT_EQ(leftOf("HraniceLambda"), thresholdMarkers(w->parts().model.image.block()).HraniceLambda);
  EXPECT_EQ(w->parts().chartFeed.chartThresholds().lambdaV,
            chartThresholds(w->parts().model.image.block()).lambdaV);
}

}  // namespace
}  // namespace dravo::testing
