// The window over the real serial path, talking to the simulated unit on a pseudo-terminal,
// as dravo --simulate does.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "e2e/simulate_fixture.h"

namespace dravo {
namespace {

using testing::Simulate;
using testing::waitUntil;

TEST_F(Simulate, TheReadoutMoves) {
  QStringList seen;
  ASSERT_TRUE(waitUntil(
      [&] {
        const QString tps = c<QLabel>("L2")->text();
        // Compares with the last text only, so a reading that goes up and back again counts as
        // three. A readout stuck on one value stays at one entry and runs into the time limit.
        if (seen.isEmpty() || seen.back() != tps) seen.push_back(tps);
        return seen.size() >= 3;
      },
      8000));
  EXPECT_TRUE(c<QLabel>("NapetiT")->text().endsWith(" V"));
}

// Follows CasIgnLambdy through both memories: 99 is sent and stored in EEPROM, a later 5 reaches
// RAM only, and copying EEPROM back to RAM brings 99 again. VolDorMax goes by a button of its own.
TEST_F(Simulate, RegistersTravelBothWaysAndThroughEeprom) {
  ASSERT_TRUE(readRegisters());
  EXPECT_EQ(c<SpinEdit>("TPSMaly")->value(), sim::factoryDefaults()[reg::TPSMaly]);
  c<SpinEdit>("VolDorMax")->setValue(222);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);
  c<QLineEdit>("CasIgnLambdy")->setText("99");
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  // The sends must be answered before the copy, so that the RAM being stored already holds 222 and
  // 99.
  ASSERT_TRUE(settled());
  QTest::mouseClick(c("Button4"), Qt::LeftButton);  // RAM to EEPROM
  // This 1 is not sent; it only makes sure that the 99 found after the read came from the unit.
  c<QLineEdit>("CasIgnLambdy")->setText("1");
  ASSERT_TRUE(readRegisters());
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 222);
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "99");
  c<QLineEdit>("CasIgnLambdy")->setText("5");
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  ASSERT_TRUE(settled());
  QTest::mouseClick(c("Button6"), Qt::LeftButton);  // EEPROM to RAM
  ASSERT_TRUE(readRegisters());
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "99");
  // The answer is laid ready before the click, because the question comes up while the click is
  // being handled.
  prompter.answers.push_back(true);
  QTest::mouseClick(c("Button5"), Qt::LeftButton);  // factory reset
  ASSERT_TRUE(readRegisters());
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), sim::factoryDefaults()[reg::VolDorMax]);
}

TEST_F(Simulate, StatusPageChoicesReachTheUnit) {
  ASSERT_TRUE(readRegisters());
  c<QTabWidget>("PageControl1")->setCurrentIndex(3);  // as a user's pick
  for (const char* r : {"R11", "Typ5", "TypOpak", "Klesajici"}) c<QRadioButton>(r)->setChecked(true);
  QTest::mouseClick(c("Button25"), Qt::LeftButton);
  ASSERT_TRUE(settled());
  // Wipes the local copy, so the bits checked below must have come back from the unit.
  w->parts().model.image.block()[reg::LAMST] = 0;
  ASSERT_TRUE(readRegisters());
  // 0x3E is binary 111110: bits 1 to 5 must all be set, while the other bits are left open.
  EXPECT_EQ(w->parts().model.image.block()[reg::LAMST] & 0x3E, 0x3E);
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSST] & 1, 0);
  EXPECT_FALSE(w->parts().model.image.tpsRising());
}

TEST_F(Simulate, DiagnosticsClearErrorsAndServiceRecord) {
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !c("NacteniDiag")->isHidden(); }));
  EXPECT_EQ(c<QLineEdit>("STacho")->text(), "123456");
  EXPECT_EQ(c<QLineEdit>("CVB")->text(), "3");
  QTest::mouseClick(c("Button33"), Qt::LeftButton);
  c<QLineEdit>("STacho")->setText("654321");
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  // The service record is done when the engine's step is back at 0 and polling is on again;
  // reading earlier could show the old record.
  ASSERT_TRUE(waitUntil([&] {
    return w->parts().model.engine.serviceStep() == 0 && w->parts().link.timer("Obeznik").enabled();
  }));
  // Hidden again by hand, since the mark left by the first read would end the next wait at once.
  c("NacteniDiag")->setVisible(false);
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return !c("NacteniDiag")->isHidden(); }));
  EXPECT_EQ(c<QLineEdit>("STacho")->text(), "654321");
  EXPECT_EQ(c<QLineEdit>("CVB")->text(), "0");
  // The day comes from the fixture's fixed date, 15 December 2026, written as day, month and
  // two-digit year.
  EXPECT_EQ(c<QLineEdit>("Servis")->text(), "15/12/26");
}

TEST_F(Simulate, AnEmulationTestRunsToItsEndCode) {
  QTest::mouseClick(c("Button27"), Qt::LeftButton);
  // This wait would also end at once if the run had not begun, so the end code below is what shows
  // that it took place.
  ASSERT_TRUE(waitUntil([&] { return !w->parts().model.engine.emulationRunning(); }, 8000));
  EXPECT_EQ(c<QLabel>("EmHex")->text(), "07");
  ASSERT_TRUE(waitUntil([&] { return !c("Nacteni1")->isHidden(); }));
  EXPECT_EQ(c<QPushButton>("Button27")->text(), QStringLiteral("Spusť emulace volnoběh"));
}

// Closing asks only while something would be lost: an edit not sent, then changes in the
// unit's RAM not yet in its EEPROM; after RAM to EEPROM nothing is asked.
TEST_F(Simulate, ClosingAsksWhileChangesWouldBeLost) {
  ASSERT_TRUE(readRegisters());
  c<QLineEdit>("CasIgnLambdy")->setText("42");
  w->close();  // answered No
  // The refused close leaves the window open, and the test goes on with the same edit.
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_TRUE(prompter.questions[0].text.contains(QStringLiteral("Neodeslané změny (1)")));
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  // The edit has left the window but sits only in the unit's RAM, so the next close asks for a
  // different reason.
  ASSERT_TRUE(waitUntil([&] { return c<QLabel>("EditStatus")->text().contains(QStringLiteral("EEPROM")); }));
  ASSERT_TRUE(settled());
  w->close();
  ASSERT_EQ(prompter.questions.size(), 2u);
  EXPECT_TRUE(prompter.questions[1].text.contains(QStringLiteral("EEPROM")));
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return c<QLabel>("EditStatus")->text().isEmpty(); }));
  ASSERT_TRUE(settled());
  w->close();
  // Still two: the third close raised no question, and the window is gone.
  EXPECT_EQ(prompter.questions.size(), 2u);
  EXPECT_FALSE(w->isVisible());
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.eeprom()[reg::CasIgnLambdy], 42); });
}

}  // namespace
}  // namespace dravo
