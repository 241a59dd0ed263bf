// Edits the unit does not hold: nothing sent that was never loaded, changes marked and
// counted, and a question before they would be lost.
#include <QStatusBar>

#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Unsent : public WindowTest {
 protected:
  void SetUp() override {
    start();
    sent();
  }
  QString editStatus() { return c<QLabel>("EditStatus")->text(); }
  bool framed(const char* name) { return c(name)->property("unsent").toBool(); }
  Bytes image() {
    return Bytes(w->parts().model.image.block().bytes().begin(),
                 w->parts().model.image.block().bytes().end());
  }
  // The sends go out and are read back as the unit took them.
  void sendsTaken() {
    for (int i = 0; i < 100 && w->parts().link.timer("Zpozdeni").enabled(); ++i)
      w->parts().link.ZpozdeniTimer();
    answerTwice(image());
    sent();
  }
};

TEST_F(Unsent, AnImageNeverFilledIsNotSentWhole) {
  w.reset();
  unitAtStart.reset();  // the unit does not answer at connection: nothing fills the image
  start();
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("Nejdříve načtěte ŘJ")));
  press("Button25");  // the status page's "zapisz" sends the block too
  EXPECT_TRUE(sent().empty());
  c<SpinEdit>("VolDorMax")->setValue(90);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);  // a single write to a unit not known either
  EXPECT_TRUE(sent().empty());
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_TRUE(prompter.messages.back().text.startsWith(QStringLiteral("Co drží ŘJ, není známo")));
  readBlock(block());
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xEE, 0x03}));
}

TEST_F(Unsent, ChangesAreMarkedAndCountedUntilTheUnitHoldsThem) {
  readBlock(block());
  EXPECT_EQ(editStatus(), "");
  c<SpinEdit>("MalyDorMax")->setValue(140);
  c<QLineEdit>("CasIgnLambdy")->setText("9");
  EXPECT_TRUE(framed("MalyDorMax"));
  EXPECT_TRUE(framed("CasIgnLambdy"));
  EXPECT_FALSE(framed("VolDorMax"));
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 2"));
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  sendsTaken();
  EXPECT_FALSE(framed("MalyDorMax"));
  EXPECT_EQ(editStatus(), QStringLiteral("Změny v RAM ŘJ nejsou v EEPROM"));
  QTest::mouseClick(c("Button4"), Qt::LeftButton);  // RAM to EEPROM, read back
  answerTwice(image());
  EXPECT_EQ(editStatus(), "");
}

TEST_F(Unsent, ClosingAsksOnlyWhenSomethingWouldBeLost) {
  readBlock(block());
  w->close();  // nothing to lose: closes at once
  EXPECT_TRUE(prompter.questions.empty());
  EXPECT_FALSE(w->isVisible());
  w.reset();
  start();
  readBlock(block());
  c<SpinEdit>("MaxDorMax")->setValue(3);
  w->show();
  w->close();  // answered No: stays
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_EQ(prompter.questions[0].text, QStringLiteral("Neodeslané změny (1) se ztratí. Přesto ukončit?"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(port.isOpen());
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  sendsTaken();
  w->close();
  ASSERT_EQ(prompter.questions.size(), 2u);
  EXPECT_TRUE(prompter.questions[1].text.contains(QStringLiteral("EEPROM")));
  prompter.answers.push_back(true);
  QTest::mouseClick(c("Button3"), Qt::LeftButton);  // "Konec", answered Yes
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(port.isOpen());
}

TEST_F(Unsent, RamToEepromOffersToSendTheChangesFirst) {
  readBlock(block());
  c<SpinEdit>("VolDorMax")->setValue(77);
  prompter.choiceAnswers = {2};  // cancel
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(prompter.choiceButtons.size(), 1u);
  EXPECT_EQ(prompter.choiceButtons[0],
            (QStringList{QStringLiteral("Odeslat a uložit"), QStringLiteral("Uložit bez nich"),
                         QStringLiteral("Zrušit")}));
  prompter.choiceAnswers = {1};  // copy without them
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03, 0x02, 0x04, 0x03, 0x02, 0xFF, 0x03}));
  answerTwice(block());
  sent();
  prompter.choiceAnswers = {0};  // send first, then copy
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_EQ(sent(), (Bytes{0x02, 0xEE, 0x03}));
  w->parts().link.ZpozdeniTimer();
  const Bytes frames = sent();
  ASSERT_EQ(frames.size(), 34u + 8u + 3u);  // the block, STAVJ and the copy, the read-back
  EXPECT_EQ(frames[reg::VolDorMax], 77);
  EXPECT_EQ(Bytes(frames.begin() + 34, frames.begin() + 42),
            (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03, 0x02, 0x04, 0x03}));
}

TEST_F(Unsent, PositionMarkersFollowEveryNewImage) {
  Bytes b = block();
  b[reg::TPSST] = 0x01;  // rising
  b[reg::TPSVol] = 100;  // TPS 0: idle
  b[reg::VolDorMax] = 100;
  readBlock(b);
  const int before = leftOf("PolohaMax");
  b[reg::VolDorMax] = 200;  // the same region, another limit
  readBlock(b);
  EXPECT_NE(leftOf("PolohaMax"), before);
}

}  // namespace
}  // namespace dravo::testing
