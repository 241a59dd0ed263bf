// The coach in the chart window: what the drive the chart keeps says, and a proposal taken
// into the screen's image as an unsent change, nothing sent.
#include <QPushButton>
#include <QTableWidget>

#include "chart/coach_panel.h"
#include "core/live/datalog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

class Coaching : public WindowTest {
 protected:
  void SetUp() override {
    unitAtStart = risingTpsBlock();
    (*unitAtStart)[reg::HraNapLambda] = 25;
    (*unitAtStart)[reg::VolDorMax] = 90;
    (*unitAtStart)[reg::VolDorMin] = 60;
    start();
    sent();
  }
  // Thirty seconds at idle, the mixture lean and the stepper against the idle MAX.
  void driveHeldAtMax() {
    for (int i = 0; i <= 3000; ++i) w->parts().chartHistory.add({i * 10, 10, 20, 90, LoadRegion::Idle});
  }
};

TEST_F(Coaching, ThePanelSaysWhichLimitAndUseMakesItAnUnsentChange) {
  driveHeldAtMax();
  w->parts().chart.ChartClick();
  auto* panel = w->parts().chart.chartWindow()->findChild<CoachPanel*>("CoachPanel");
  ASSERT_NE(panel, nullptr);
  panel->refresh();
  auto* regions = panel->findChild<QTableWidget*>("CoachRegions");
  ASSERT_EQ(regions->rowCount(), 4);
  EXPECT_EQ(regions->item(0, regions->columnCount() - 1)->text(), QStringLiteral("drží na MAX"));
  EXPECT_EQ(regions->item(1, regions->columnCount() - 1)->text(), QStringLiteral("málo dat"));

  auto* apply = panel->findChild<QPushButton*>("CoachApply1");
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(panel->findChild<QPushButton*>("CoachApply2"), nullptr);
  apply->click();
  EXPECT_EQ(w->parts().image.block()[reg::VolDorMax], 90 + 15);  // half of the window of 30
  EXPECT_EQ(w->parts().image.unsentCount(), 1u);
  EXPECT_EQ(c<QSpinBox>("VolDorMax")->value(), 105);
  EXPECT_TRUE(sent().empty());  // nothing goes to the unit by itself
}

// A recording played is judged against its own image, not the screen's: the screen's idle
// MAX is 90, the recorded unit's 120, where its stepper stood.
TEST_F(Coaching, ARecordingPlayedIsJudgedAgainstItsOwnUnit) {
  std::array<std::uint8_t, BlockLength> recorded{};
  recorded[0] = 0x01, recorded[33] = 0x03;
  recorded[reg::HraNapLambda] = 25, recorded[reg::VolDorMax] = 120, recorded[reg::VolDorMin] = 60;
  std::string log = datalogHeaderText({"0.1", "/dev/ttyUSB0", recorded});
  for (int i = 0; i <= 3000; ++i)
    log += datalogRowLine({i * 10, "2026-12-16T10:00:00.000", 20, 10, 120, LoadRegion::Idle, -1});
  std::ofstream(dir / "drive.csv", std::ios::binary) << log;
  w->parts().playback.startPlayback((dir / "drive.csv").string());
  ASSERT_TRUE(w->parts().playback.state().active);
  w->parts().playback.PlaybackSpeedChange(16);
  now += 2000;  // at 16x, past the recording's 30 s
  w->parts().playback.PlaybackTimer();
  const CoachReport report = w->parts().chart.driveCoach();
  ASSERT_EQ(report.suggestions.size(), 1u);
  EXPECT_EQ(report.suggestions[0].from, 120);
}

// The session's drive goes into the service report as a section of its own.
TEST_F(Coaching, TheServiceReportCarriesTheDrive) {
  driveHeldAtMax();
  auto diag = block(0x02);
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  answerTwice(diag);
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  ASSERT_EQ(openedDocuments.size(), 1u);
  const QString text = pdfText(openedDocuments[0]);
  for (const char* expected : {"Vyhodnocení jízdy", "drží na MAX", "VolDorMax", "90 → 105"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

}  // namespace
}  // namespace dravo::testing
