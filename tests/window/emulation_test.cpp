/*
 * Plays the unit's side of an emulation against a real window and checks what the window sends,
 * shows and reads back. Button27 starts one kind with 0x70 and Button32 the other with 0x71, and
 * the fourth argument of live() carries the code that EmText and EmHex show. A code such as 5 or
 * 10 ends the emulation and has the whole block read again. sent() hands over what went out since
 * its last call, so a bare call drops frames that a test is not about.
 */
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Emulation : public WindowTest {
 protected:
  void SetUp() override {
    // The keys are decimal: the entry 10 names the code that arrives as 0x0A and shows as 0A in
    // EmHex. The settings must be written before start(), which brings the window up with them.
    writeSettings("[Emulace]\n05=Sonda nereaguje\n10=Zátěž v pořádku\n");
    start();
    sent();
  }
  QString caption(const char* b) { return c<QPushButton>(b)->text(); }
  QString label(const char* l) { return c<QLabel>(l)->text(); }
};

TEST_F(Emulation, StartingSendsItsCodeAndFreezesTheReadout) {
  live(10, 20, 30);
  sent();
  QTest::mouseClick(c("Button27"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0x70, 0x03}));
  EXPECT_TRUE(w->parts().link.engine().emulationRunning());
  EXPECT_EQ(caption("Button27"), QStringLiteral("Přeruš emulace"));
  EXPECT_EQ(caption("Button32"), QStringLiteral("obciążenie"));
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  // The reading 99 must not reach L3, which keeps the 10 from before the start. Code 3 has no
  // entry in the settings written by SetUp, so EmText falls back to a fixed word.
  live(99, 99, 99, 0x03);
  EXPECT_EQ(c<QLabel>("L3")->text(), "10");
  EXPECT_EQ(label("EmText"), QStringLiteral("Nedefinováno"));
  EXPECT_EQ(label("EmHex"), "03");
  live(99, 99, 99, 0x64);  // 100..127 have no name, and the test goes on
  EXPECT_EQ(label("EmText"), "");
  EXPECT_EQ(label("EmHex"), "64");
  EXPECT_TRUE(w->parts().link.engine().emulationRunning());
}

TEST_F(Emulation, AnEndCodeReadsTheBlockBackAndTheReadoutResumes) {
  QTest::mouseClick(c("Button32"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0x71, 0x03}));
  live(99, 99, 99, 0x85);  // 5, bit 7 cleared
  EXPECT_EQ(label("EmText"), QStringLiteral("Sonda nereaguje"));
  EXPECT_EQ(label("EmHex"), "05");
  EXPECT_EQ(sent(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_FALSE(w->parts().link.engine().emulationRunning());
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());  // until the block has been read
  EXPECT_EQ(caption("Button27"), QStringLiteral("Spusť emulace volnoběh"));
  EXPECT_EQ(caption("Button32"), QStringLiteral("Spusť emulace zvýšené"));
  Bytes b = risingTpsBlock();
  b[reg::CasIgnLambdy] = 44;  // the test set the unit's lambda settings
  answerTwice(b);
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "44");
  EXPECT_FALSE(c("Nacteni1")->isHidden());
  live(12, 0, 0);
  EXPECT_EQ(c<QLabel>("L3")->text(), "12");
}

TEST_F(Emulation, Code10ShowsItsNameAndReadsTheBlock) {
  QTest::mouseClick(c("Button27"), Qt::LeftButton);
  live(0, 0, 0, 10);
  EXPECT_EQ(label("EmText"), QStringLiteral("Zátěž v pořádku"));
  EXPECT_EQ(label("EmHex"), "0A");
  EXPECT_EQ(sent(), (Bytes{0x02, 0x70, 0x03, 0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
}

TEST_F(Emulation, StoppedByHandTheReadoutMovesAndTheEndStillReadsTheBlock) {
  QTest::mouseClick(c("Button32"), Qt::LeftButton);
  live(1, 1, 1, 0x02);
  QTest::mouseClick(c("Button32"), Qt::LeftButton);  // stop: nothing is sent
  sent();
  live(33, 0, 0, 0x09);  // the unit's test goes on
  EXPECT_EQ(c<QLabel>("L3")->text(), "33");
  // Codes 9 and 10 take two 0x0F polls each here, four in all, before 0xFF asks for the block; an
  // emulation still running when its end code comes shows only one.
  live(34, 0, 0, 0x0A);
  EXPECT_EQ(label("EmText"), QStringLiteral("Zátěž v pořádku"));
  // Each new code was confirmed by the poll after it; then the block is read.
  EXPECT_EQ(sent(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0xFF,
                           0x03}));
  Bytes b = block();
  b[reg::CasIgnLambdy] = 45;
  answerTwice(b);
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "45");
}

TEST_F(Emulation, StoppingByHandSendsNothing) {
  struct Case {
    const char* start;
    const char* stop;
    const char* button32;
  };
  // The caption that returns to Button32 follows the button that stopped the emulation, not the
  // one that started it: Button27 leaves "zvyšené", Button32 leaves "zvýšené". The cases share one
  // window, so each must end stopped for the next click to be a start.
  for (auto k : {Case{"Button27", "Button27", "Spusť emulace zvyšené"},
                 Case{"Button27", "Button32", "Spusť emulace zvýšené"},
                 Case{"Button32", "Button27", "Spusť emulace zvyšené"}}) {
    QTest::mouseClick(c(k.start), Qt::LeftButton);
    sent();
    QTest::mouseClick(c(k.stop), Qt::LeftButton);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(w->parts().link.engine().emulationRunning());
    EXPECT_EQ(caption("Button27"), QStringLiteral("Spusť emulace volnoběh"));
    EXPECT_EQ(caption("Button32"), QString::fromUtf8(k.button32)) << k.start << " " << k.stop;
  }
}

}  // namespace
}  // namespace dravo::testing
