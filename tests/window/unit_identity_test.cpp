// The unit behind the cable as the technician meets it: settings that could not be read,
// another unit taking along what belonged to the previous one, and questions whose Enter keeps
// what the technician made.
#include <QStatusBar>

#include "core/configfiles/config_file.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class Identity : public WindowTest {
 protected:
  Bytes unitWith(std::uint8_t fill) {
    Bytes b = block();
    for (int n = 2; n <= 32; ++n) b[static_cast<std::size_t>(n)] = fill;
    b[reg::TPSST] = 0x01;
    return b;
  }
  // The unit unheard for longer than a gap: the next tick reads its block first (its
  // diagnostic block before it, once one was read).
  void gap(PendingReply first = PendingReply::AwaitRegisters) {
    now += 5000;
    w->parts().link.ObeznikTimer();
    ASSERT_EQ(w->parts().model.engine.pendingReply(), first);
    sent();
  }
  Bytes diagnostics(std::uint8_t model) {
    Bytes b = block(0x02);
    b[1] = 21, b[2] = model, b[3] = 19, b[10] = 0x40, b[11] = 0xE2, b[12] = 0x01;  // 123456 km
    return b;
  }
  // Whole: the line may show it shortened.
  QString notice() { return c<QStatusBar>("StatusBar")->toolTip(); }
  QString editStatus() { return c<QLabel>("EditStatus")->text(); }
  bool logged(const QString& words) {
    for (const MessageLog::Entry& e : w->parts().messages.entries())
      if (e.text.contains(words)) return true;
    return false;
  }
  std::string writeFile(const char* name, const Bytes& b) {
    const fs::path p = dir / "data" / name;
    saveConfigFile(p.string(), std::span<const std::uint8_t, BlockLength>(b.data(), BlockLength));
    return p.string();
  }
};

TEST_F(Identity, SettingsThatCouldNotBeReadAreSaidAndNoSingleWriteGoes) {
  unitAtStart.reset();  // the read on connection gets no answer
  start();
  EXPECT_TRUE(notice().startsWith(QStringLiteral("Nastavení ŘJ se nepodařilo přečíst")));
  EXPECT_TRUE(logged(QStringLiteral("Nastavení ŘJ se nepodařilo přečíst")));
  EXPECT_TRUE(editStatus().contains(QStringLiteral("co drží ŘJ, není známo")));
  c<SpinEdit>("VolDorMax")->setValue(90);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);
  runDelays();
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Co drží ŘJ, není známo")));
  now += OwedReadRetryMs;  // asked again a second on, and answered
  w->parts().link.ZpozdeniTimer();
  EXPECT_EQ(sent(), (Bytes{0x02, 0xFF, 0x03}));
  answerTwice(unitWith(5));
  sent();
  EXPECT_TRUE(logged(QStringLiteral("Nastavení ŘJ je znovu načteno.")));
  // What was typed while nothing was known stays, as an unsent change, and is said.
  EXPECT_EQ(w->parts().model.image.block()[reg::VolDorMax], 90);
  EXPECT_TRUE(notice().contains(QStringLiteral("zůstávají na obrazovce jako neodeslané změny")));
  EXPECT_FALSE(editStatus().contains(QStringLiteral("není známo")));
  c<SpinEdit>("VolDorMax")->setValue(91);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);
  w->parts().link.ZpozdeniTimer();
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x44, 91, 0x03, 0x02, 0xFF, 0x03}));
}

// The diagnostics, the mileage a service record would write and the report's unit are the
// previous unit's: they go, and a record or a report waits for the new unit's own.
TEST_F(Identity, AnotherUnitTakesThePreviousUnitsDiagnosticsAlong) {
  unitAtStart = unitWith(11);
  start();
  QTest::mouseClick(c("Button28"), Qt::LeftButton);
  answerTwice(diagnostics(3));
  sent();
  ASSERT_EQ(c<QLineEdit>("CSerie")->text(), "3");
  gap(PendingReply::AwaitDiagnostics);
  answerTwice(diagnostics(4));  // the cable moved to another car
  answerTwice(unitWith(22));
  QTest::qWait(0);
  EXPECT_EQ(c<QLineEdit>("CSerie")->text(), "0");
  EXPECT_EQ(c<QLineEdit>("STacho")->text(), "0");
  prompter.messages.clear();
  prompter.answers = {true, true};  // whatever would be asked
  QTest::mouseClick(c("Button34"), Qt::LeftButton);
  runDelays();
  EXPECT_TRUE(sent().empty());  // no service record with the other car's mileage
  ASSERT_EQ(prompter.messages.size(), 1u);
  QTest::mouseClick(c("ReportButton"), Qt::LeftButton);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_TRUE(openedDocuments.empty());  // no report with the other car's model
}

// A file made for one car, opened while the cable moved to another: the other unit is told
// as well as the file's differences, and nothing said of the previous unit stays on show.
TEST_F(Identity, AnotherUnitIsToldWithAFileOnTheScreen) {
  unitAtStart = unitWith(10);
  start();
  prompter.openAnswers.push_back(QString::fromStdString(writeFile("golf.cfg", unitWith(41))));
  QTest::mouseClick(c("Button23"), Qt::LeftButton);
  QTest::qWait(0);
  prompter.choices.clear();
  prompter.messages.clear();
  w->parts().model.notices.show(QStringLiteral("Ověřeno: ŘJ drží všechny odeslané hodnoty (1)."), 5000);
  gap();
  answerTwice(unitWith(20));
  QTest::qWait(0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Jiná řídicí jednotka"));
  // The previous unit's values beside this one's, not the file's.
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("LAMST: obrazovka 10, ŘJ 20")))
      << prompter.messages[0].text.toStdString();
  EXPECT_EQ(prompter.choices.size(), 1u);  // the file's differences, asked as before
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 41);  // Enter keeps the file
  EXPECT_FALSE(notice().contains(QStringLiteral("Ověřeno")));
}

TEST_F(Identity, EnterInTheFileQuestionKeepsTheFileAndTakingTheUnitsClearsTheTitle) {
  for (const int answer : {FakePrompter::Enter, 0}) {
    w.reset();
    unitAtStart.reset();  // silent at start: the file is opened before any unit is known
    start();
    prompter.openAnswers.push_back(QString::fromStdString(writeFile("golf.cfg", unitWith(41))));
    QTest::mouseClick(c("Button23"), Qt::LeftButton);
    ASSERT_TRUE(w->windowTitle().contains(QStringLiteral("golf.cfg")));
    prompter.choiceAnswers = {answer};
    gap();
    answerTwice(unitWith(40));  // the unit at last, the file on the screen differing from it
    QTest::qWait(0);
    ASSERT_EQ(prompter.choices.size(), 1u);
    const bool kept = answer == FakePrompter::Enter;
    EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], kept ? 41 : 40) << answer;
    EXPECT_EQ(w->windowTitle().contains(QStringLiteral("golf.cfg")), kept) << answer;
    prompter.choices.clear();
  }
}

}  // namespace
}  // namespace dravo::testing
