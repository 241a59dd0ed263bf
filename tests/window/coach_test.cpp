// The coach in the chart window: what the drive the chart keeps says, and a proposal taken
// into the screen's image as an unsent change, nothing sent.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "chart/coach_panel.h"
#include "core/live/datalog.h"
#include "support/drive_events.h"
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
  // Thirty seconds at idle through the link, the mixture lean and the stepper against the idle MAX.
  void driveHeldAtMax() {
    for (int i = 0; i <= 3000; ++i, now += 10) live(0, 10, 90);
    sent();  // the polls
  }
  CoachPanel* openPanel() {
    press("ChartButton");
    auto* panel = onScreen<ChartWindow>("ChartWindow")->findChild<CoachPanel*>("CoachPanel");
    if (panel) panel->refresh();
    return panel;
  }
};

TEST_F(Coaching, ThePanelSaysWhichLimitAndUseMakesItAnUnsentChange) {
  driveHeldAtMax();
  CoachPanel* panel = openPanel();
  ASSERT_NE(panel, nullptr);
  auto* regions = panel->findChild<QTableWidget*>("CoachRegions");
  ASSERT_EQ(regions->rowCount(), 4);
  EXPECT_EQ(regions->item(0, regions->columnCount() - 1)->text(), QStringLiteral("drží na MAX"));
  EXPECT_EQ(regions->item(1, regions->columnCount() - 1)->text(), QStringLiteral("málo dat"));
  // The guided drive: what the regions not yet judged still need.
  EXPECT_TRUE(panel->findChild<QLabel*>("CoachGuide")
                  ->text()
                  .contains(QStringLiteral(": jeďte s malým zatížením ještě 30 s")))
      << panel->findChild<QLabel*>("CoachGuide")->text().toStdString();

  auto* apply = panel->findChild<QPushButton*>("CoachApply1");
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(panel->findChild<QPushButton*>("CoachApply2"), nullptr);
  apply->click();
  EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMax], 90 + 15);  // half of the window of 30
  EXPECT_EQ(w->parts().model.image.unsentCount(), 1u);
  EXPECT_EQ(c<QSpinBox>("VolDorMax")->value(), 105);
  EXPECT_TRUE(sent().empty());  // nothing goes to the unit by itself

  // The drive is judged by what the unit holds: the screen's unsent 105 does not clear it.
  for (int i = 0; i < 100; ++i, now += 10) live(0, 10, 90);
  panel->refresh();
  EXPECT_EQ(regions->item(0, regions->columnCount() - 1)->text(), QStringLiteral("drží na MAX"));
  ASSERT_NE(panel->findChild<QPushButton*>("CoachApply1"), nullptr);

  // So is a recording made now, for the coach that reads it later.
  ASSERT_TRUE(w->parts().recording.startRecording((dir / "after.csv").string()));
  live(0, 10, 90);
  w->parts().recording.stopRecording();
  std::ifstream file(dir / "after.csv", std::ios::binary);
  const DatalogRead recorded = readDatalog(std::string(std::istreambuf_iterator<char>(file), {}));
  ASSERT_TRUE(recorded.header.image);
  EXPECT_EQ((*recorded.header.image)[reg::VolDorMax], 90);
}

// The session's last drive goes into the history with its figures when the window closes.
TEST_F(Coaching, TheSessionsLastDriveIsKeptInTheHistoryAtClosing) {
  driveHeldAtMax();
  w->close();
  w.reset();
  const QString kept = firstDriveEvent((dir / "data" / "historie.sqlite").string());
  EXPECT_TRUE(kept.contains(QStringLiteral("drží na MAX"))) << kept.toStdString();
  EXPECT_TRUE(kept.contains(QStringLiteral("VolDorMax 90 → 105"))) << kept.toStdString();
}

// A recording played is judged against its own image, not the screen's (the screen's idle
// MAX is 90, the recorded unit's 120, where its stepper stood), and from its start: its
// first minute, at idle, lies beyond the chart's last ten minutes when it has played.
TEST_F(Coaching, ARecordingPlayedIsJudgedAgainstItsOwnUnitFromItsStart) {
  std::array<std::uint8_t, BlockLength> recorded{};
  recorded[0] = 0x01, recorded[33] = 0x03;
  recorded[reg::HraNapLambda] = 25, recorded[reg::VolDorMax] = 120, recorded[reg::VolDorMin] = 60;
  recorded[reg::MalyDorMax] = 150, recorded[reg::MalyDorMin] = 90;
  std::string log = datalogHeaderText({"0.1", "/dev/ttyUSB0", recorded});
  const std::string time = "2026-12-16T10:00:00.000";
  for (int ms = 0; ms <= 60000; ms += 100)
    log += datalogRowLine({ms, time, 20, 10, 120, LoadRegion::Idle, -1});
  for (int ms = 60100; ms <= 12 * 60000; ms += 100)  // a healthy probe at small load
    log += datalogRowLine({ms, time, 80, (ms / 500) % 2 ? 40 : 10, 120, LoadRegion::SmallLoad, -1});
  std::ofstream(dir / "drive.csv", std::ios::binary) << log;
  w->parts().playback.startPlayback((dir / "drive.csv").string());
  ASSERT_TRUE(w->parts().model.playback().active);
  w->parts().playback.PlaybackSeek(11 * 60000 + 50000);
  w->parts().playback.PlaybackSpeedChange(16);
  now += 2000;  // at 16x, past the recording's end
  w->parts().playback.PlaybackTimer();
  const CoachReport report = w->parts().chartFeed.driveCoach();
  EXPECT_NEAR(report.regions[0].seconds, 60, 0.5);
  EXPECT_EQ(report.verdicts[1], Verdict::Healthy);
  ASSERT_EQ(report.suggestions.size(), 1u);
  EXPECT_EQ(report.suggestions[0].name, "VolDorMax");
  EXPECT_EQ(report.suggestions[0].from, 120);

  w->parts().playback.PlaybackLeaveClick();  // back to the unit: its own drive, none yet
  EXPECT_TRUE(w->parts().chartFeed.driveCoach().suggestions.empty());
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
