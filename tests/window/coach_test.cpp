// The coach in the chart window: what the drive the chart keeps says, and a proposal taken
// into the screen's image as an unsent change, nothing sent.
#include <QPushButton>
#include <QTableWidget>

#include "chart/coach_panel.h"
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

}  // namespace
}  // namespace dravo::testing
