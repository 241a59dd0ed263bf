// The window and the unit behind it: another unit behind the port, a unit's unsent edits
// offered back when it answers again, a file on screen when the unit answers, the service
// report of what the unit holds, STAVJ from the unit, and an image not known after a command.
#include <QStatusBar>

#include "core/configfiles/config_file.h"
#include "window/dialogs/compare_dialog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class UnitBehind : public WindowTest {
 protected:
  void SetUp() override { start(); }
  Bytes unitWith(std::uint8_t fill) {
    Bytes b = block();
    for (int n = 2; n <= 32; ++n) b[static_cast<std::size_t>(n)] = fill;
    b[reg::TPSST] = 0x01;
    return b;
  }
  // The unit unheard for longer than a gap: the next tick reads its block first.
  void silenceThenAnswer() {
    now += 5000;
    w->parts().link.ObeznikTimer();
    EXPECT_EQ(w->parts().model.engine.pendingReply(), PendingReply::AwaitRegisters);
    sent();
  }
  QString editStatus() { return c<QLabel>("EditStatus")->text(); }
  Bytes diagnosticsWithMileage(std::uint32_t km) {
    Bytes b = block(STX);
    for (int i = 0; i < 3; ++i)
      b[static_cast<std::size_t>(10 + i)] = static_cast<std::uint8_t>(km >> (8 * i));
    return b;
  }
  // Unit A with VolDorMax 120 and an unsent 123, then unit B with EDIT_B (CasIgnLambdy, none
  // when 0), then A again, the offer answered ANSWER.
  void aThenBThenA(std::uint8_t editB, int answer) {
    readBlock(unitA());
    c<SpinEdit>("VolDorMax")->setValue(123);
    silenceThenAnswer();
    answerTwice(unitWith(22));
    QTest::qWait(0);
    if (editB) c<QLineEdit>("CasIgnLambdy")->setText(QString::number(editB));
    prompter.choiceAnswers = {answer};
    silenceThenAnswer();
    answerTwice(unitA());
    QTest::qWait(0);
  }
  Bytes unitA() {
    Bytes a = unitWith(11);
    a[reg::VolDorMax] = 120;
    return a;
  }
  // The compare dialog's left side showing "před přerušením": its image and whose it says it is.
  std::pair<std::optional<RegisterImage>, QString> keptInCompare() {
    menu("Compare");
    auto* dialog = qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
    if (!dialog) return {};
    auto* left = child<QComboBox>(dialog, "LeftSource");
    left->setCurrentIndex(left->findText(QStringLiteral("před přerušením")));
    dialog->refresh();
    return {dialog->image(0), child<QLabel>(dialog, "LeftName")->text()};
  }
  std::size_t backups() {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir / "data" / "zaloha", ec))
      n += e.path().extension() == ".cfg";
    return n;
  }
  std::string writeFile(const char* name, const Bytes& b) {
    const fs::path p = dir / "data" / name;
    saveConfigFile(p.string(), std::span<const std::uint8_t, BlockLength>(b.data(), BlockLength));
    return p.string();
  }
};

TEST_F(UnitBehind, AnotherUnitBehindThePortIsSaidAndNeverGetsTheOldImage) {
  readBlock(unitWith(11));
  c<QLineEdit>("CasIgnLambdy")->setText("77");  // two edits for unit A, not sent
  c<QLineEdit>("HraNapLambda")->setText("31");
  ASSERT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 2"));
  const std::size_t kept = backups();
  silenceThenAnswer();  // the cable moved to another car
  answerTwice(unitWith(22));
  QTest::qWait(0);  // the box comes after the event that brought the block
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Jiná řídicí jednotka"));
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("Liší se registrů: 30")));
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 22);  // the screen shows unit B
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "22");
  EXPECT_EQ(editStatus(), QString());  // nothing counted against B
  EXPECT_EQ(backups(), kept + 1);      // B's own settings are kept
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  const Bytes frames = runDelays();
  ASSERT_GE(frames.size(), 37u);
  EXPECT_EQ(frames[3 + reg::CasIgnLambdy], 22);  // what went out is B's, not A's
  answerTwice(unitWith(22));
  menu("Compare");  // A's image, edits and all, is there to be taken
  auto* dialog = qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
  ASSERT_NE(dialog, nullptr);
  auto* left = child<QComboBox>(dialog, "LeftSource");
  left->setCurrentIndex(left->findText(QStringLiteral("před přerušením")));
  dialog->refresh();
  ASSERT_TRUE(dialog->image(0));
  EXPECT_EQ((*dialog->image(0))[reg::CasIgnLambdy], 77);
  EXPECT_EQ((*dialog->image(0))[reg::HraNapLambda], 31);
}

// The edit goes nowhere while B is behind the cable, and comes back to A, asked first: taken,
// it is an unsent edit as any, and "Odeslat do ŘJ" sends it.
TEST_F(UnitBehind, AUnitsUnsentEditIsOfferedBackWhenItAnswersAgain) {
  aThenBThenA(0, FakePrompter::Enter);
  ASSERT_EQ(prompter.messages.size(), 1u);  // B: told, nothing to offer it
  ASSERT_EQ(prompter.choices.size(), 1u);   // A: told, and offered its edit in the same box
  EXPECT_EQ(prompter.choices[0].caption, QStringLiteral("Jiná řídicí jednotka"));
  EXPECT_TRUE(prompter.choices[0].text.contains(QStringLiteral("obrazovka 123, ŘJ 120")));
  EXPECT_EQ(prompter.choiceButtons[0][0], QStringLiteral("Vrátit změny na obrazovku"));
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 123);
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "11");  // the rest is A's as it holds it
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 1"));
  EXPECT_TRUE(c("VolDorMax")->property("unsent").toBool());
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  const Bytes frames = runDelays();  // a restore point may be read first
  const Bytes command{0x02, 0xEE, 0x03};
  const auto send = std::search(frames.begin(), frames.end(), command.begin(), command.end());
  ASSERT_GE(frames.end() - send, 37);
  EXPECT_EQ(send[3 + reg::VolDorMax], 123);
  EXPECT_EQ(keptInCompare().first, std::nullopt);  // on the screen now, kept no more
}

// Left in the compare dialog, A's edit is what "před přerušením" shows while A is behind the
// cable, not B's; with a unit behind it that left none, the one kept last, said to be another's.
TEST_F(UnitBehind, AnOfferLeftStaysInTheCompareDialogAsThisUnits) {
  aThenBThenA(77, 1);
  ASSERT_EQ(prompter.choices.size(), 1u);
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 120);
  EXPECT_EQ(editStatus(), QString());
  auto [kept, whose] = keptInCompare();
  ASSERT_TRUE(kept);
  EXPECT_EQ((*kept)[reg::VolDorMax], 123);
  EXPECT_EQ((*kept)[reg::CasIgnLambdy], 11);
  EXPECT_EQ(whose, QStringLiteral("neodeslané změny ŘJ za kabelem"));
  silenceThenAnswer();
  answerTwice(unitWith(33));  // a third unit, never seen
  std::tie(kept, whose) = keptInCompare();
  ASSERT_TRUE(kept);
  EXPECT_EQ((*kept)[reg::CasIgnLambdy], 77);  // B's, kept when A answered
  EXPECT_EQ(whose, QStringLiteral("neodeslané změny jiné ŘJ (uchované naposledy)"));
}

// The offer stays open while the link works: taken after yet another unit answered, it brings
// nothing to that unit's screen; the technician is told, and A's edit stays kept.
TEST_F(UnitBehind, AnOfferTakenAfterAnotherUnitAnsweredBringsNothing) {
  prompter.whileAsking = [&] {
    prompter.whileAsking = nullptr;
    silenceThenAnswer();
    answerTwice(unitWith(33));
  };
  aThenBThenA(0, 0);
  EXPECT_TRUE(std::any_of(prompter.messages.begin(), prompter.messages.end(),
                          [](const auto& m) { return m.text.startsWith(QStringLiteral("Zatímco otázka")); }));
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 33);
  EXPECT_EQ(editStatus(), QString());
  const auto [kept, whose] = keptInCompare();
  ASSERT_TRUE(kept);
  EXPECT_EQ((*kept)[reg::VolDorMax], 123);
  EXPECT_EQ(whose, QStringLiteral("neodeslané změny jiné ŘJ (uchované naposledy)"));
}

TEST_F(UnitBehind, TheSameUnitAnsweringAgainKeepsTheEdits) {
  readBlock(unitWith(11));
  c<QLineEdit>("CasIgnLambdy")->setText("77");
  silenceThenAnswer();
  answerTwice(unitWith(11));
  QTest::qWait(0);
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_TRUE(prompter.choices.empty());
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 77);
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 1"));
}

TEST_F(UnitBehind, AFileOpenedBeforeTheUnitAnsweredIsFramedAsUnsent) {
  w.reset();
  unitAtStart.reset();  // the unit is silent when the tool starts
  start();
  Bytes file = unitWith(40);
  file[reg::CasIgnLambdy] = 41;
  prompter.openAnswers.push_back(QString::fromStdString(writeFile("golf.cfg", file)));
  QTest::mouseClick(c("Button23"), Qt::LeftButton);
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 41);
  prompter.choiceAnswers = {1};  // keep the file's, as unsent changes
  silenceThenAnswer();
  Bytes unit = unitWith(40);
  unit[reg::CasIgnLambdy] = 9;
  answerTwice(unit);
  QTest::qWait(0);
  ASSERT_EQ(prompter.choiceButtons.size(), 1u);
  EXPECT_EQ(prompter.choiceButtons[0][0], QStringLiteral("Převzít nastavení ŘJ"));
  EXPECT_TRUE(prompter.choices[0].text.contains(QStringLiteral("obrazovka 41, ŘJ 9")));
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 41);  // the file stays
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 1"));
  EXPECT_TRUE(c("CasIgnLambdy")->property("unsent").toBool());
  w->close();  // closing asks: the file's value would be lost
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(UnitBehind, TakingTheUnitsSettingsOverAFile) {
  prompter.openAnswers.push_back(QString::fromStdString(writeFile("golf.cfg", unitWith(40))));
  QTest::mouseClick(c("Button23"), Qt::LeftButton);
  prompter.choiceAnswers = {0};
  silenceThenAnswer();
  answerTwice(unitWith(12));
  QTest::qWait(0);
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 12);
  EXPECT_EQ(editStatus(), QString());
}

TEST_F(UnitBehind, STAVJIsTheUnitsAfterASendAndRamToEepromBuildsOnIt) {
  Bytes file = unitWith(40);
  file[reg::STAVJ] = 0x80;
  prompter.openAnswers.push_back(QString::fromStdString(writeFile("golf.cfg", file)));
  QTest::mouseClick(c("Button23"), Qt::LeftButton);
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  runDelays();
  Bytes held = unitWith(40);
  held[reg::STAVJ] = 0x05;
  answerTwice(held);
  sent();
  EXPECT_EQ(w->parts().model.image.block()[reg::STAVJ], 0x05);
  EXPECT_EQ(c<QLabel>("STAVJ")->text(), "00000101");
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  const Bytes frames = sent();
  EXPECT_EQ(Bytes(frames.begin(), frames.begin() + 5), (Bytes{0x02, 0xB4, 0x30, 0x45, 0x03}));
}

TEST_F(UnitBehind, AnImageNotKnownAfterAResetRefusesASendAndAsksBeforeTheCopy) {
  prompter.answers = {true};  // the reset's question
  QTest::mouseClick(c("Button5"), Qt::LeftButton);
  for (int i = 0; i < UnitSettleTicks; ++i) w->parts().link.ZpozdeniTimer();
  w->parts().link.ReplyTimeoutTimer();  // the unit is still busy: the read-back is given up
  w->parts().link.ReplyTimeoutTimer();
  sent();
  EXPECT_TRUE(editStatus().contains(QStringLiteral("co drží ŘJ, není známo")));
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Co drží ŘJ, není známo")));
  QTest::mouseClick(c("Button4"), Qt::LeftButton);  // asked, answered No
  ASSERT_EQ(prompter.questions.size(), 2u);
  EXPECT_TRUE(prompter.questions[1].text.startsWith(QStringLiteral("Co drží RAM ŘJ, není známo")));
  now += OwedReadRetryMs;
  w->parts().link.ZpozdeniTimer();
  EXPECT_EQ(sent(), (Bytes{0x02, 0xFF, 0x03}));  // nothing but the read asked again
  answerTwice(unitWith(50));
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 50);
  EXPECT_FALSE(editStatus().contains(QStringLiteral("není známo")));
}

// A question stays open while the link works: another unit that answers meanwhile makes the
// answer void, the technician is told and asked again about the unit behind the cable now.
TEST_F(UnitBehind, AnAnswerGivenAfterAnotherUnitAnsweredIsAskedAgain) {
  struct Case {
    const char* what;
    const char* button;
    std::uint8_t code;  // the command's byte: never on the wire
    std::function<void()> before;
  };
  const Case cases[] = {
      {"factory reset", "Button5", FactoryReset, [] {}},
      {"service record", "Button34", WriteServiceKind,
       [this] {
         QTest::mouseClick(this->c("Button28"), Qt::LeftButton);  // the first unit's mileage, read
         answerTwice(diagnosticsWithMileage(120000));
       }},
  };
  for (const Case& c : cases) {
    readBlock(unitWith(10));
    c.before();
    sent();
    prompter.questions.clear();
    prompter.messages.clear();
    std::uint8_t other = 20;
    prompter.whileAsking = [&] {
      prompter.whileAsking = nullptr;
      now += 5000;  // a gap, then another car's unit, while the question is open
      w->parts().link.ObeznikTimer();
      if (w->parts().model.engine.pendingReply() == PendingReply::AwaitDiagnostics)
        answerTwice(diagnosticsWithMileage(98000));
      answerTwice(unitWith(other++));
    };
    prompter.answers = {true, false};  // Yes about the first unit; No about the second
    QTest::mouseClick(this->c(c.button), Qt::LeftButton);
    EXPECT_TRUE(std::any_of(prompter.messages.begin(), prompter.messages.end(), [](const auto& m) {
      return m.text.startsWith(QStringLiteral("Zatímco otázka"));
    })) << c.what;
    for (int i = 0; i < 20; ++i) {
      w->parts().link.ZpozdeniTimer();
      w->parts().link.ZpozServisTimer();
    }
    const Bytes written = sent();
    EXPECT_EQ(std::count(written.begin(), written.end(), c.code), 0) << c.what;
    prompter.answers.clear();
  }
}

TEST_F(UnitBehind, TheServiceReportPrintsWhatTheUnitHolds) {
  Bytes unit = unitWith(11);
  unit[reg::HraNapLambda] = 25;
  readBlock(unit);
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  answerTwice(block(0x02));
  c<QLineEdit>("HraNapLambda")->setText("99");  // not sent
  prompter.choiceAnswers = {2};                 // cancel
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  EXPECT_TRUE(openedDocuments.empty());
  prompter.choiceAnswers = {1};  // the unit's settings, without the edit
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  ASSERT_EQ(openedDocuments.size(), 1u);
  const QString text = pdfText(openedDocuments[0]);
  EXPECT_TRUE(text.contains(QStringLiteral("0x19"))) << text.toStdString();  // 25, as the unit holds
  EXPECT_FALSE(text.contains(QStringLiteral("0x63")));                       // 99 is not the unit's
  EXPECT_TRUE(text.contains(QStringLiteral("načteno z ŘJ")));
  EXPECT_TRUE(text.contains(QStringLiteral("lišil")));
}

}  // namespace
}  // namespace dravo::testing
