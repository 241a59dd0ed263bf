// Pages built on first use against the simulated unit, at the moments a line is busy, noisy,
// silent or has another unit behind it: each shows what the model has by then.
#include <QTabWidget>

#include "e2e/simulate_fixture.h"

namespace dravo {
namespace {

using testing::waitUntil;

// The window made but not yet shown: no page after the first is built until it is chosen.
class LateSimulate : public testing::Simulate {
 protected:
  void SetUp() override {
    unit.openPseudoTerminal();
    ASSERT_TRUE(unit.serveThroughLink(link));
    unit.start();
    makeWindow();
  }
  void choose(int page) { c<QTabWidget>("PageControl1")->setCurrentIndex(page); }
  bool promsShowTheImage() {
    for (int i = 0; i < 4; ++i) {
      const auto* edit = c<QLineEdit>(("Prom" + std::to_string(29 + i)).c_str());
      if (edit->text() != QString::number(w->parts().model.image.block()[reg::Prom29 + i])) return false;
    }
    return true;
  }
};

// The status page first opened while a block is being read from a noisy line; then the
// readout page while frames flow, and again after the line went silent.
TEST_F(LateSimulate, PagesOpenedWhileTheLineIsBusyNoisyAndSilent) {
  unit.withUnit([](sim::SimulatedUnit& u) { u.setNoisyBlocks(0.15); });
  ASSERT_TRUE(framesFlow());
  c("Nacteni")->setVisible(false);
  press("Button2");
  choose(3);  // mid-read
  // A noisy line may need the read asked again before two reads agree.
  for (int i = 0; i < 5 && !waitUntil([&] { return !c("Nacteni")->isHidden(); }, 5000); ++i) {
    ASSERT_TRUE(settled());
    press("Button2");
  }
  ASSERT_FALSE(c("Nacteni")->isHidden());
  ASSERT_TRUE(settled());
  EXPECT_TRUE(promsShowTheImage());
  EXPECT_FALSE(c("Nacteni1")->isHidden()) << "dane naczytane on the status page too";
  unit.setMuted(true);
  ASSERT_TRUE(statusSays("ŘJ neodpovídá"));
  ASSERT_TRUE(waitUntil([&] { return !c("Lambda")->isEnabled(); }));
  choose(1);
  EXPECT_EQ(c<QLabel>("L2")->text(), c<QLineEdit>("Lambda")->text());
  EXPECT_EQ(c<QLabel>("L3")->text(), c<QLineEdit>("TPS")->text());
  EXPECT_FALSE(c("L2")->isEnabled()) << "stale, as the first page's";
  unit.setMuted(false);
  ASSERT_TRUE(framesFlow());
  ASSERT_TRUE(waitUntil([&] { return c("L2")->isEnabled(); }));
  unit.unplug();
  ASSERT_TRUE(statusSays("port ztracen"));
  choose(4);
  ASSERT_TRUE(unit.replug());
  ASSERT_TRUE(framesFlow());
  w->show();
  EXPECT_TRUE(waitUntil([&] { return w->allPagesBuilt(); }));
}

// Another unit behind the cable before the status page was ever opened: the page shows the
// second unit's bits and thresholds, none marked unsent.
TEST_F(LateSimulate, TheStatusPageAfterAnotherUnitAppeared) {
  ASSERT_TRUE(readRegisters());
  unit.setMuted(true);
  ASSERT_TRUE(statusSays("ŘJ neodpovídá"));
  sim::Registers r = sim::factoryDefaults();
  r[reg::Prom29] = 41;
  r[reg::Prom29 + 2] = 43;
  unit.withUnit([&](sim::SimulatedUnit& u) { u.becomeAnotherUnit(r); });
  unit.setMuted(false);
  ASSERT_TRUE(waitUntil([&] { return w->parts().model.image.block()[reg::Prom29] == 41; }));
  ASSERT_TRUE(settled());
  choose(3);
  EXPECT_EQ(c<QLineEdit>("Prom29")->text(), "41");
  EXPECT_EQ(c<QLineEdit>("Prom31")->text(), "43");
  for (const char* p : {"Prom29", "Prom30", "Prom31", "Prom32"})
    EXPECT_FALSE(c(p)->property("unsent").toBool()) << p;
  EXPECT_TRUE(c<QLabel>("EditStatus")->text().isEmpty()) << c<QLabel>("EditStatus")->text().toStdString();
}

}  // namespace
}  // namespace dravo
