/*
 * Drives the diagnostics page through its buttons and edits and checks the bytes on the fake port,
 * the texts shown and the questions asked. A reply from diagnosticBlock() is fed in by
 * readDiagnostics(); a service record goes the other way, with serviceRecord() ticking the timer
 * that sends it frame by frame. The mileage joins the two: MileageEdited() tells a typed one from
 * one read, which decides whether the record is sent at once or after a question. The tests call
 * the timer handlers themselves instead of waiting.
 */
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Diagnostics : public WindowTest {
 protected:
  // The bytes sent while starting are taken and dropped, so that a test comparing sent() sees its
  // own frames only.
  void SetUp() override {
    start();
    sent();
  }
  // A 34-byte reply between 0x02 and 0x03. Counts wider than a byte are stored low byte first:
  // 0x40, 0xE2, 0x01 is 0x01E240, or 123456.
  Bytes diagnosticBlock() {
    Bytes b(34, 0);
    b[0] = 0x02;
    b[33] = 0x03;
    b[1] = 21;
    b[3] = 255;
    b[4] = 0xFF;
    b[5] = 0xFF;
    b[6] = 0xFF;  // 16777215 units
    b[7] = 38;
    b[10] = 0x40;
    b[11] = 0xE2;
    b[12] = 0x01;
    b[13] = 5;
    b[14] = 11;
    b[15] = 1;
    b[16] = 3;
    b[17] = 0xFF;
    b[18] = 0xFF;
    b[31] = 0x01;
    b[32] = 0x02;
    return b;
  }
  // "odczytanie " answered twice alike, as the block is taken.
  void readDiagnostics(const Bytes& b) {
    QTest::mouseClick(c("Button28"), Qt::LeftButton);
    answerTwice(b);
  }
  QString text(const char* name) { return c<QLineEdit>(name)->text(); }
  // Ticks until the timer turns itself off, taking one frame per tick. The limit of seven keeps a
  // timer that stays enabled from hanging the test.
  std::vector<Bytes> serviceRecord() {
    std::vector<Bytes> frames;
    for (int i = 0; i < 7 && w->parts().link.timer("ZpozServis").enabled(); ++i) {
      w->parts().link.ZpozServisTimer();
      frames.push_back(sent());
    }
    return frames;
  }
};

TEST_F(Diagnostics, ABlockFillsThePage) {
  readDiagnostics(diagnosticBlock());
  EXPECT_EQ(sent(), (Bytes{0x02, 0x80, 0x03, 0x02, 0x80, 0x03}));
  EXPECT_EQ(text("VJednotky"), "21");
  EXPECT_EQ(text("CSerie"), "0");
  // 2000 is added to the byte, so 255 shows as 2255.
  EXPECT_EQ(text("RVyroby"), "2255");
  EXPECT_EQ(text("PCelkem"), "621/11  08:24");
  EXPECT_EQ(text("PLPG"), "00/00  01:00");
  EXPECT_EQ(text("STacho"), "123456");
  EXPECT_EQ(text("Servis"), "05/11/01");
  EXPECT_EQ(text("CServisu"), "3");
  EXPECT_EQ(text("CVB"), "65535");
  EXPECT_EQ(text("CMAC"), "513");
  EXPECT_EQ(w->parts().model.mileage, 123456);
  EXPECT_FALSE(w->parts().diagnostics->MileageEdited());  // shown, not typed
  EXPECT_FALSE(c("NacteniDiag")->isHidden());
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  w->parts().diagnostics->TNacDiagTimer();
  EXPECT_TRUE(c("NacteniDiag")->isHidden());
}

// Only the first byte differs from the block that fills the page in the test above, so it alone
// causes the refusal. The unit number keeps its 0 and polling is on again.
TEST_F(Diagnostics, ARegisterBlockIsDroppedWhileDiagnosticsAreAwaited) {
  Bytes b = diagnosticBlock();
  b[0] = 0x01;
  readDiagnostics(b);
  answerTwice(b);  // a third time, then given up
  EXPECT_EQ(text("VJednotky"), "0");
  EXPECT_TRUE(c("NacteniDiag")->isHidden());
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

TEST_F(Diagnostics, ServiceRecordWithATypedMileageAsksNothing) {
  c<QLineEdit>("STacho")->setText("123456");
  EXPECT_TRUE(w->parts().diagnostics->MileageEdited());
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_TRUE(prompter.questions.empty());
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());
  // Address and value of each frame. The last three carry 123456 low byte first, as the diagnostic
  // block does.
  const std::vector<Bytes> expected = {{0x5C, 15},   {0x5D, 12},   {0x5E, 26},  {0x5F, 4},
                                       {0x59, 0x40}, {0x5A, 0xE2}, {0x5B, 0x01}};
  const auto frames = serviceRecord();
  ASSERT_EQ(frames.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(frames[i], (Bytes{0x02, 0x14, expected[i][0], expected[i][1], 0x03})) << i;
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

// With no mileage read or typed, a record would write 0 km over the unit's: refused.
TEST_F(Diagnostics, NoRecordWithoutAKnownMileage) {
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_TRUE(prompter.questions.empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("tachometru")));
  EXPECT_EQ(w->focusWidget(), c("STacho"));
  EXPECT_FALSE(w->parts().link.timer("ZpozServis").enabled());
  EXPECT_TRUE(sent().empty());
  c<QLineEdit>("STacho")->setText("5000");  // typed by the technician
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_TRUE(prompter.questions.empty());
  EXPECT_EQ(serviceRecord().size(), 7u);
}

// Counts the questions: No makes one and sends nothing, Yes makes a second, the typed 5000 adds
// none. Reading again replaces the typed mileage and clears the edited mark, so a third is asked.
TEST_F(Diagnostics, TheQuestionIsAskedUntilAMileageIsTypedAndAgainAfterARead) {
  readDiagnostics(diagnosticBlock());
  sent();
  QTest::mouseClick(c("Button34"), Qt::LeftButton);  // answered No
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_EQ(prompter.questions[0].caption, "Attention !!!");
  EXPECT_EQ(prompter.questions[0].text, "Czy zmienić przebieg ?");
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(w->parts().link.timer("ZpozServis").enabled());
  EXPECT_EQ(w->focusWidget(), c("STacho"));
  prompter.answers.push_back(true);
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_EQ(serviceRecord().size(), 7u);
  c<QLineEdit>("STacho")->setText("5000");
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_EQ(prompter.questions.size(), 2u);
  serviceRecord();
  readDiagnostics(diagnosticBlock());
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  EXPECT_EQ(prompter.questions.size(), 3u);
}

TEST_F(Diagnostics, MileageTextIsJudged) {
  auto* STacho = c<QLineEdit>("STacho");
  // 700 comes first so that the 0 has to come from the emptied text, not from the start value.
  STacho->setText("700");
  STacho->setText("");
  EXPECT_EQ(STacho->text(), "0");
  EXPECT_EQ(w->parts().model.mileage, 0);
  EXPECT_EQ(prompter.beeps, 1);
  STacho->setText("12x");
  EXPECT_EQ(prompter.beeps, 2);
  readDiagnostics(diagnosticBlock());  // a mileage read is not an edit
  // A negative number falls to 0 and does not count as typed, so the mark cleared by the read
  // stays cleared.
  STacho->setText("-5");
  EXPECT_EQ(STacho->text(), "0");
  EXPECT_EQ(w->parts().model.mileage, 0);
  EXPECT_FALSE(w->parts().diagnostics->MileageEdited());
  // The unit holds three bytes: more is the most it can hold, and that is what is sent.
  STacho->setText("20000000");
  EXPECT_EQ(STacho->text(), "16777215");
  EXPECT_EQ(w->parts().model.mileage, 16777215);
  press("Button34");
  const auto frames = serviceRecord();
  ASSERT_EQ(frames.size(), 7u);
  // Byte 3 of a frame is its value. The capped 16777215 is 0xFFFFFF; an uncapped 20000000,
  // 0x01312D00, would give 0x00 here and 0x31 in the last frame.
  EXPECT_EQ(frames[4][3], 0xFF);
  EXPECT_EQ(frames[6][3], 0xFF);
}

TEST_F(Diagnostics, ClearErrorsAndAQueuedSendBeforeTheRecord) {
  QTest::mouseClick(c("Button33"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0x90, 0x03}));
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  c<QLineEdit>("STacho")->setText("1");
  QTest::mouseClick(c("Button7"), Qt::LeftButton);  // a register write waits for its 50 ms
  // Pressed while the write is still waiting: the write and its read-back go out first, and the
  // record still sends its seven frames afterwards.
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  w->parts().link.ZpozdeniTimer();
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x44, 0, 0x03, 0x02, 0xFF, 0x03}));  // the write, read back
  answerTwice(risingTpsBlock());
  sent();
  EXPECT_EQ(serviceRecord().size(), 7u);
}

}  // namespace
}  // namespace dravo::testing
