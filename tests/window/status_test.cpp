/*
 * Drives the status page of the window through mouse clicks on its tab, radio buttons and save
 * button, and checks the register image, the bytes sent and the enabled fields. Radio choices stay
 * on the page until they are saved, while threshold text goes into the image as soon as it
 * changes. The tests rest on that difference when they undo choices or let a new block arrive. The
 * fixture drives the serial exchange by hand, so each step's bytes can be taken separately.
 */
#include <QTabBar>
#include <QTabWidget>

#include "core/live/live_readout.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class StatusPage : public WindowTest {
 protected:
  void SetUp() override {
    unitAtStart = block();  // TPSST 0: falling
    start();
    // Drops the bytes written during start-up, so that a test's first sent() holds its own
    // traffic.
    sent();
  }
  void pickTab(int index) {
    auto* pages = c<QTabWidget>("PageControl1");
    // A real click on the tab, because a page picked by the user reloads the radio buttons from
    // the stored bits.
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
  }
  // On the round indicator, which stands at the right of a right-to-left button.
  void click(const char* radio) {
    QWidget* b = c(radio);
    const int x = b->layoutDirection() == Qt::RightToLeft ? b->width() - 8 : 8;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(x, b->height() / 2));
  }
  bool checked(const char* radio) { return c<QRadioButton>(radio)->isChecked(); }
  bool enabled(const char* edit) { return c(edit)->isEnabled(); }
  // "zapisz": the command, the block 50 ms later; the read-back is answered as sent.
  Bytes zapisz() {
    QTest::mouseClick(c("Button25"), Qt::LeftButton);
    Bytes command = sent();
    // Runs the delay's handler directly instead of waiting for it.
    w->parts().link.ZpozdeniTimer();
    Bytes all = sent();
    // Also keeps the end() - 3 below within the vector.
    if (all.size() < 3) return all;  // refused
    EXPECT_EQ(Bytes(all.end() - 3, all.end()), (Bytes{0x02, 0xFF, 0x03}));
    all.resize(all.size() - 3);
    answerTwice(
        Bytes(w->parts().model.image.block().bytes().begin(), w->parts().model.image.block().bytes().end()));
    // Discards what the read-back caused to be sent, so the next exchange starts empty.
    sent();
    all.insert(all.begin(), command.begin(), command.end());
    return all;
  }
};

TEST_F(StatusPage, TheFirstPageChangeBeforeAnyRead) {
  pickTab(3);
  for (const char* r : {"R00", "Typ1", "TypNorm", "Klesajici"}) EXPECT_TRUE(checked(r)) << r;
  for (const char* e : {"Prom29", "Prom30", "Prom31", "Prom32"}) EXPECT_FALSE(enabled(e));
}

TEST_F(StatusPage, ModesEnableTheirThresholds) {
  pickTab(3);
  struct Case {
    const char* mode;
    bool first, second;
  };
  // R11 comes before R00, so R00 has to switch both pairs off again.
  for (auto k : {Case{"R01", true, false}, Case{"R11", true, true}, Case{"R00", false, false},
                 Case{"R10", false, false}}) {
    click(k.mode);
    ASSERT_TRUE(checked(k.mode));
    EXPECT_EQ(enabled("Prom29"), k.first) << k.mode;
    EXPECT_EQ(enabled("Prom30"), k.first) << k.mode;
    EXPECT_EQ(enabled("Prom31"), k.second) << k.mode;
    EXPECT_EQ(enabled("Prom32"), k.second) << k.mode;
  }
}

TEST_F(StatusPage, ZapiszSetsBit3AndSendsTheBlock) {
  readBlock(block());  // an image worth sending
  pickTab(3);
  const Bytes frames = zapisz();
  ASSERT_EQ(frames.size(), 3u + 34u);
  EXPECT_EQ(Bytes(frames.begin(), frames.begin() + 3), (Bytes{0x02, 0xEE, 0x03}));
  EXPECT_EQ(frames[3 + reg::LAMST], 0x08);
  EXPECT_EQ(c<QLabel>("LAMST")->text(), "00001000");
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

TEST_F(StatusPage, ChoicesMakeTheirBitsAndDirectionDrivesTheHighlight) {
  readBlock(block());
  pickTab(3);
  for (const char* r : {"R11", "Typ5", "TypOpak", "Stoupajici"}) click(r);
  // The clicks alone leave the image untouched; the save below changes it.
  EXPECT_FALSE(w->parts().model.image.tpsRising());  // the block read says falling
  const Bytes frames = zapisz();
  // 0x3E is 0x36 from the choices plus 0x08, the bit 3 set by saving.
  EXPECT_EQ(w->parts().model.image.block()[reg::LAMST], 0x3E);
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSST], 0x01);
  EXPECT_EQ(frames[3 + reg::TPSST], 0x01);
  EXPECT_TRUE(w->parts().model.image.tpsRising());
  EXPECT_EQ(c<QLabel>("TPSST")->text(), "00000001");
  c<SpinEdit>("TPSVelky")->setValue(150);
  c<SpinEdit>("TPSMaly")->setValue(100);
  c<SpinEdit>("TPSVol")->setValue(50);
  live(60, 0, 0);
  EXPECT_EQ(colourOf("GroupBox10"), ColourRed);  // rising: 60 is above the first threshold
}

TEST_F(StatusPage, PowrocRestoresTheChoicesButNotTheThresholds) {
  pickTab(3);
  click("R01");
  c<QLineEdit>("Prom29")->setText("77");
  for (const char* r : {"R11", "Typ5", "TypOpak", "Stoupajici"}) click(r);
  QTest::mouseClick(c("Button26"), Qt::LeftButton);
  for (const char* r : {"R00", "Typ1", "TypNorm", "Klesajici"}) EXPECT_TRUE(checked(r)) << r;  // as stored
  EXPECT_EQ(c<QLineEdit>("Prom29")->text(), "77");
  // The typed threshold was already in the image, so there is no older value for the button to
  // bring back.
  EXPECT_EQ(w->parts().model.image.block()[reg::Prom29], 77);
}

TEST_F(StatusPage, ThresholdTextIsJudged) {
  auto* edit = c<QLineEdit>("Prom31");
  struct Case {
    const char* typed;
    const char* shown;
    int beeps;
  };
  int beeps = 0;
  // Numbers out of range are clamped silently; text that is no number becomes 0 with a beep.
  for (auto k : {Case{"300", "255", 0}, Case{"-4", "0", 0}, Case{"abc", "0", 1}, Case{"", "0", 1}}) {
    // Starts each case from 5, so a 0 left by the case before cannot pass for the result.
    edit->setText("5");
    edit->setText(QString::fromLatin1(k.typed));
    beeps += k.beeps;
    EXPECT_EQ(edit->text(), k.shown) << k.typed;
    EXPECT_EQ(w->parts().model.image.block()[reg::Prom29 + 2], edit->text().toInt()) << k.typed;
    EXPECT_EQ(prompter.beeps, beeps) << k.typed;
  }
}

TEST_F(StatusPage, ABlockArrivingWhileShownKeepsOnlyTheChoicesMade) {
  pickTab(3);
  click("Stoupajici");
  Bytes b = block();
  // Bit 3 is clear here, so the final 0xFE (0xF6 + 0x08) shows that saving added it and kept bits
  // 6 and 7.
  b[reg::LAMST] = 0xF6;  // mode R11, probe 5 V, polarity inverted, bits 6 and 7 set
  // Says falling, against the rising choice clicked above, which has to win.
  b[reg::TPSST] = 0x00;
  b[reg::Prom29] = 12;
  readBlock(b);
  for (const char* r : {"R11", "Typ5", "TypOpak", "Stoupajici"}) EXPECT_TRUE(checked(r)) << r;
  EXPECT_EQ(c<QLineEdit>("Prom29")->text(), "12");
  EXPECT_TRUE(enabled("Prom32"));
  sent();
  zapisz();
  EXPECT_EQ(w->parts().model.image.block()[reg::TPSST], 0x01);  // the direction chosen by hand
  // Every bit from the new block, none stale; bit 3 set by "zapisz".
  EXPECT_EQ(w->parts().model.image.block()[reg::LAMST], 0xFE);
}

}  // namespace
}  // namespace dravo::testing
