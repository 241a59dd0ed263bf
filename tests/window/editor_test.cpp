/*
 * Checks that what the technician enters on the settings page reaches the register image and then
 * the unit, and that the unit's answers come back into the edits. A changed edit alters the image
 * at once, or when a typed spin value is finished. A "zapisz" button queues a frame, which the
 * delay timer sends, followed by a request to read the registers back. Polling, the timer named
 * Obeznik, stays off until that request is answered; zapisz() plays this whole round for one
 * button, with unitHolding() as the answer.
 */
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Editor : public WindowTest {
 protected:
  void SetUp() override {
    start();
    sent();
  }
  // A "zapisz": its frame 50 ms later, then the read-back, answered with what the unit holds.
  Bytes zapisz(const char* button) {
    QTest::mouseClick(c(button), Qt::LeftButton);
    w->parts().link.ZpozdeniTimer();  // 50 ms later
    Bytes frames = sent();
    // The last frame must be the read request; the caller gets what came before it.
    EXPECT_EQ(Bytes(frames.end() - 3, frames.end()), kReadRegisters);
    // Answering with the image makes the read-back agree with what was sent, and ends the exchange
    // before the next press.
    answerTwice(unitHolding());
    sent();
    return Bytes(frames.begin(), frames.end() - 3);
  }
  // The unit's block: the image as sent.
  Bytes unitHolding() {
    return Bytes(w->parts().model.image.block().bytes().begin(),
                 w->parts().model.image.block().bytes().end());
  }
  // Asks the unit for its register block; it closes what a write sends.
  const Bytes kReadRegisters{0x02, 0xFF, 0x03};
};

TEST_F(Editor, ZapiszSendsTheShownValueFiftyMsLater) {
  c<SpinEdit>("MalyRychMin")->setValue(40);
  QTest::mouseClick(c("Button20"), Qt::LeftButton);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());
  w->parts().link.ZpozdeniTimer();
  // Speeds go out negated in one byte: 40 is sent as 256 - 40 = 216, 0xD8. The TPS value below
  // goes as it is, 200 as 0xC8.
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x39, 0xD8, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());  // until the read-back is answered
  answerTwice(unitHolding());
  sent();
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  c<SpinEdit>("TPSVelky")->setValue(200);
  EXPECT_EQ(zapisz("Button31"), (Bytes{0x02, 0xB4, 0x42, 0xC8, 0x03}));
  c<SpinEdit>("VolRychMin")->setValue(1);
  EXPECT_EQ(zapisz("Button10"), (Bytes{0x02, 0xB4, 0x37, 0xFF, 0x03}));
}

TEST_F(Editor, TwoZapiszInsideTheDelayBothGoOut) {
  c<SpinEdit>("VolDorMax")->setValue(90);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);
  QTest::mouseClick(c("Button13"), Qt::LeftButton);
  // Each write keeps its own address and value, in the order pressed, and the two share one
  // read-back, so one answered block is enough to bring polling back.
  EXPECT_EQ(runDelays(), (Bytes{0x02, 0xB4, 0x44, 90, 0x03, 0x02, 0xB4, 0x4A, 0, 0x03, 0x02, 0xFF, 0x03}));
  answerTwice(unitHolding());
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

TEST_F(Editor, RamToEepromAndReset) {
  // Both frames back to back, then what the unit copied is read back. STAVJ is built from
  // the unit's own, whatever the screen held.
  Bytes atUnit = unitHolding();
  atUnit[reg::STAVJ] = 0x80;
  readBlock(atUnit);
  // Differs from the unit's value, to show which one is used: the frame must carry 0x40, made from
  // the unit's 0x80 by clearing bit 7 and setting bit 6. Further down, 0x05 gives 0x45 in the same
  // way, its low bits kept.
  w->parts().model.image.block()[reg::STAVJ] = 0x05;
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03, 0x02, 0x04, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_EQ(c<QLabel>("STAVJ")->text(), "01000000");
  Bytes held = unitHolding();
  held[reg::STAVJ] = 0x05;
  answerTwice(held);
  sent();
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x30, 0x45, 0x03, 0x02, 0x04, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_EQ(c<QLabel>("STAVJ")->text(), "01000101");
  answerTwice(unitHolding());
  sent();

  // With no answer queued in the prompter the question counts as No, so nothing goes out and
  // polling runs on.
  QTest::mouseClick(c("Button5"), Qt::LeftButton);  // answered No
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_EQ(prompter.questions[0].caption, "Pozor !!!");
  EXPECT_EQ(prompter.questions[0].text, "Opravdu provést tovární RESET ?");
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  prompter.answers.push_back(true);
  QTest::mouseClick(c("Button5"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0x50, 0x03}));
  // The unit rewrites its RAM: once it has settled the block is read and shown.
  Bytes defaults = block();
  // Not the 0 held before, so the edit can show 12 only if the block read after the reset was
  // taken over.
  defaults[reg::CasIgnLambdy] = 12;
  EXPECT_EQ(runDelays(), kReadRegisters);
  answerTwice(defaults);
  sent();
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "12");
  QTest::mouseClick(c("Button6"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0x60, 0x03}));
}

TEST_F(Editor, ReadAndSendCarryEveryByte) {
  Bytes b = block();
  // Registers 1 to 32 get 7 to 224, a different value in each place, so a byte lost or swapped on
  // the way in or out would show.
  for (int n = 1; n <= 32; ++n) b[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(n * 7);
  readBlock(b);
  EXPECT_FALSE(c("Nacteni")->isHidden());
  EXPECT_FALSE(c("Nacteni1")->isHidden());
  EXPECT_TRUE(w->parts().settingsPage.NacteniKon.enabled());
  w->parts().settingsPage.NacteniKonTimer();
  EXPECT_TRUE(c("Nacteni")->isHidden());
  EXPECT_TRUE(c("Nacteni1")->isHidden());
  // The press sends only 0xEE in its frame; the block itself follows when the delay has run.
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xEE, 0x03}));
  w->parts().link.ZpozdeniTimer();
  const Bytes frames = sent();
  EXPECT_EQ(Bytes(frames.begin(), frames.end() - 3), b);  // Reg4, Reg16 and Reg20 too
  EXPECT_EQ(Bytes(frames.end() - 3, frames.end()), kReadRegisters);
}

// The 9 in the refused replies must reach neither the image nor the edit. The failed tries end in
// one beep, not one apiece, and polling is on again though nothing was read.
TEST_F(Editor, ABadBlockReplyChangesNothingAndPollingResumes) {
  Bytes b = block(0x02);
  b[reg::CasIgnLambdy] = 9;
  press("Button2");
  for (int i = 0; i < 3; ++i) answerTwice(b);  // asked three times, none good: given up
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 0);
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "0");
  EXPECT_TRUE(c("Nacteni")->isHidden());
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

TEST_F(Editor, LoadingShowsValuesAsTheyAreIncludingCrossedPairsAndSpeeds) {
  Bytes b = block();
  b[reg::VelkyDorMax] = 10;
  b[reg::VelkyDorMin] = 50;
  // Stored speeds are shown as 256 minus the byte, limited to 255: 56 shows 200, 255 shows 1, and
  // 0 shows 255. Writing that 255 back would store 1, so loading has to leave the image alone.
  b[reg::MalyRychMax] = 56;
  b[reg::VolRychMax] = 0;
  b[reg::VolRychMin] = 1;
  b[reg::MaxRychMin] = 255;
  readBlock(b);
  auto& image = w->parts().model.image.block();
  EXPECT_EQ(c<SpinEdit>("VelkyDorMax")->value(), 10);
  EXPECT_EQ(c<SpinEdit>("VelkyDorMin")->value(), 50);
  EXPECT_EQ(image[reg::VelkyDorMax], 10);
  EXPECT_EQ(c<SpinEdit>("MalyRychMax")->value(), 200);
  EXPECT_EQ(c<SpinEdit>("VolRychMax")->value(), 255);
  EXPECT_EQ(image[reg::VolRychMax], 0);  // kept until its edit changes
  EXPECT_EQ(c<SpinEdit>("VolRychMin")->value(), 255);
  EXPECT_EQ(c<SpinEdit>("MaxRychMin")->value(), 1);
  // The first arrow click applies the pair rule.
  c<SpinEdit>("VelkyDorMax")->stepBy(1);
  // 10 steps to 11, still under the MIN of 50, so MAX is raised to 50.
  EXPECT_EQ(c<SpinEdit>("VelkyDorMax")->value(), 50);
  EXPECT_EQ(image[reg::VelkyDorMax], 50);
}

TEST_F(Editor, PositionPairsNeverCross) {
  auto& image = w->parts().model.image.block();
  // MAX goes up first: with MAX still at 0, a MIN of 100 would be held down to 0.
  c<SpinEdit>("VolDorMax")->setValue(200);
  c<SpinEdit>("VolDorMin")->setValue(100);
  // The edit being changed gives way and its partner stays: 60 is under the MIN of 100 and becomes
  // 100. Below, a MIN of 200 stops at the MAX of 80.
  c<SpinEdit>("VolDorMax")->setValue(60);
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 100);
  EXPECT_EQ(image[reg::VolDorMax], 100);
  EXPECT_EQ(image[reg::VolDorMin], 100);
  c<SpinEdit>("MaxDorMax")->setValue(80);
  c<SpinEdit>("MaxDorMin")->setValue(200);
  EXPECT_EQ(c<SpinEdit>("MaxDorMin")->value(), 80);
  EXPECT_EQ(image[reg::MaxDorMin], 80);
  c<SpinEdit>("MaxDorMin")->setValue(80);  // equal is allowed
  EXPECT_EQ(image[reg::MaxDorMax], 80);
}

TEST_F(Editor, SpeedsAreStoredNegated) {
  struct Case {
    int shown;
    std::uint8_t stored;
  };
  // Negated modulo 256, so 200 becomes 56 and 0 stays 0. The 0 follows 255, stored as 1, so it has
  // to be written for the check to pass.
  for (auto k : {Case{200, 56}, Case{1, 255}, Case{255, 1}, Case{0, 0}}) {
    c<SpinEdit>("MalyRychMax")->setValue(k.shown);
    EXPECT_EQ(w->parts().model.image.block()[reg::MalyRychMax], k.stored) << k.shown;
  }
}

TEST_F(Editor, TypedSpinValuesAreClampedAtOnce) {
  typeInto(c("TPSVol"), "300");
  // The text is cut to 255 while still being typed, before Return ends the edit.
  EXPECT_EQ(c<SpinEdit>("TPSVol")->text(), "255");
  QTest::keyClick(c("TPSVol"), Qt::Key_Return);  // finished
  EXPECT_EQ(c<SpinEdit>("TPSVol")->value(), 255);
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSVol], 255);  // never the low eight bits, 44
}

// The pair rule judges a typed number once it is whole: with MIN at 100, typing 150 into MAX
// gives 150, not 100, 255, 255 digit by digit.
TEST_F(Editor, ANewMaxPositionCanBeTyped) {
  // Ending an edit with Tab or a click relies on keyboard focus, which Qt gives only inside an
  // active window.
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  c<SpinEdit>("VolDorMax")->setValue(200);
  c<SpinEdit>("VolDorMin")->setValue(100);
  struct Case {
    const char* typed;
    int finish;  // the key that ends the edit, or 0: "zapisz" is pressed
    int value;
  };
  // 50 is under the MIN of 100, so it ends as 100, although 180 stood there before: the rule moves
  // it to the limit and does not restore the old value.
  for (const Case& k : {Case{"150", Qt::Key_Return, 150}, Case{"120", Qt::Key_Tab, 120}, Case{"180", 0, 180},
                        Case{"50", Qt::Key_Return, 100}}) {
    const int before = w->parts().model.image.block()[reg::VolDorMax];
    typeInto(c("VolDorMax"), QString::fromLatin1(k.typed));
    EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMax], before) << "judged only when finished";
    if (k.finish)
      QTest::keyClick(c("VolDorMax"), static_cast<Qt::Key>(k.finish));
    else
      QTest::mouseClick(c("Button7"), Qt::LeftButton);
    EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), k.value) << k.typed;
    EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMax], k.value) << k.typed;
  }
  // The delay runs only now, after the 50 has turned the image to 100, yet the frame carries 180:
  // the value is fixed when the button is pressed.
  w->parts().link.ZpozdeniTimer();
  const Bytes frames = sent();
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(Bytes(frames.begin(), frames.begin() + 5), (Bytes{0x02, 0xB4, 0x44, 180, 0x03}));  // "zapisz"
  // An emptied edit shows 0 when left.
  typeInto(c("VolDorMin"), "");
  QTest::keyClick(c("VolDorMin"), Qt::Key_Backspace);
  QTest::keyClick(c("VolDorMin"), Qt::Key_Tab);
  EXPECT_EQ(c<SpinEdit>("VolDorMin")->text(), "0");
  EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMin], 0);
}

TEST_F(Editor, EditBoxesJudgeTheirText) {
  auto* edit = c<QLineEdit>("CasIgnLambdy");
  auto& image = w->parts().model.image.block();
  typeInto(edit, "300");
  EXPECT_EQ(edit->text(), "255");
  EXPECT_EQ(image[reg::CasIgnLambdy], 255);
  EXPECT_EQ(prompter.beeps, 0);
  edit->setText("-7");
  EXPECT_EQ(edit->text(), "0");
  EXPECT_EQ(image[reg::CasIgnLambdy], 0);
  // 12 is set first so that the 0 comes from the emptied text and not from the -7 before it. A
  // number out of range is corrected silently; text that is no number beeps.
  edit->setText("12");
  edit->setText("");
  EXPECT_EQ(edit->text(), "0");
  EXPECT_EQ(image[reg::CasIgnLambdy], 0);
  EXPECT_EQ(prompter.beeps, 1);
  typeInto(edit, "-");
  EXPECT_EQ(edit->text(), "0");
  EXPECT_EQ(prompter.beeps, 2);
}

TEST_F(Editor, EnterMovesTheFocusWithoutABeep) {
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  struct Case {
    const char* from;
    const char* to;
  };
  // Return leads to a button from VelkyRychMin and TPSMaly, but to another edit from the other
  // two.
  for (auto k : {Case{"VelkyRychMin", "Button21"}, Case{"HraNapLambda", "CasIgnLambdy"},
                 Case{"VychPolMotoru", "TPSVol"}, Case{"TPSMaly", "Button30"}}) {
    c(k.from)->setFocus();
    QTest::keyClick(c(k.from), Qt::Key_Return);
    EXPECT_TRUE(c(k.to)->hasFocus()) << k.from;
  }
  EXPECT_EQ(prompter.beeps, 0);
  EXPECT_EQ(c<QLineEdit>("HraNapLambda")->text(), "0");
}

}  // namespace
}  // namespace dravo::testing
