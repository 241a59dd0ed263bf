// The coach end to end against the simulated engine: the idle MAX set below where the idle
// mixture turns rich is found while driving, the proposal taken and sent, and the drive that
// follows is judged against the raised limit.
#include <QPushButton>
#include <QTableWidget>

#include "chart/coach_panel.h"
#include "e2e/simulate_fixture.h"
#include "support/drive_events.h"
#include "toolkit/widgets.h"

namespace dravo {
namespace {

using testing::Simulate;
using testing::waitUntil;

constexpr int Minutes = 60000;

TEST_F(Simulate, TheCoachFindsATightIdleMaxAndJudgesTheRaisedOneAfresh) {
  ASSERT_TRUE(readRegisters());
  c<SpinEdit>("VolDorMax")->setValue(90);  // the engine's idle mixture turns rich above 100
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  ASSERT_TRUE(settled());
  press("ChartButton");
  auto* panel = onScreen<ChartWindow>("ChartWindow")->findChild<CoachPanel*>("CoachPanel");
  ASSERT_NE(panel, nullptr);
  QPushButton* apply = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (apply = panel->findChild<QPushButton*>("CoachApply1")) != nullptr; },
                        3 * Minutes));
  const CoachReport found = w->parts().chartFeed.driveCoach();
  ASSERT_EQ(found.suggestions.size(), 1u);
  const CoachSuggestion& raise = found.suggestions[0];
  EXPECT_EQ(raise.name, "VolDorMax");
  EXPECT_EQ(raise.from, 90);
  ASSERT_GT(raise.to, 90);
  EXPECT_LE(raise.to, 90 + coach::MaxStep);

  apply->click();
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), raise.to);
  EXPECT_EQ(w->parts().model.image.unsentCount(), 1u);
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.ram()[reg::VolDorMax], 90); });  // nothing sent

  const double drivenBefore = w->parts().model.liveDrive.seconds();
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  ASSERT_TRUE(settled());
  unit.withUnit([&](sim::SimulatedUnit& u) { EXPECT_EQ(u.ram()[reg::VolDorMax], raise.to); });
  ASSERT_TRUE(waitUntil([&] {  // the read-back tells the window what the unit holds now
    const auto& ram = w->parts().model.image.memory().ram();
    return ram && (*ram)[reg::VolDorMax] == raise.to;
  }));
  ASSERT_TRUE(waitUntil([&] { return w->parts().model.liveDrive.seconds() < drivenBefore; }));  // begun again
  const std::optional<CoachReport> forReport = w->parts().model.liveDrive.lastJudged(
      w->parts().model.settings.RegisterNames);  // the drive that found it
  ASSERT_TRUE(forReport && forReport->suggestions.size() == 1u);
  EXPECT_EQ(forReport->suggestions[0].from, 90);
  // The drive that found it is in the history with its figures, beside the send it led to.
  ASSERT_TRUE(w->parts().history.flush(60000));
  const QString kept = testing::firstDriveEvent(dir + "/data/historie.sqlite");
  EXPECT_TRUE(kept.contains(QStringLiteral("VolDorMax 90 → %1").arg(raise.to))) << kept.toStdString();

  // Judged again once idle has been driven long enough: healthy, or raised further from the new value.
  ASSERT_TRUE(waitUntil(
      [&] { return w->parts().chartFeed.driveCoach().verdicts[0] != Verdict::TooLittleData; }, 3 * Minutes));
  for (const CoachSuggestion& s : w->parts().chartFeed.driveCoach().suggestions)
    if (s.name == "VolDorMax") {
      EXPECT_EQ(s.from, raise.to);
    }
}

}  // namespace
}  // namespace dravo
