// Nothing lost without a word: a command the unit cannot get is refused aloud and changes
// nothing the tool believes, automatic reads keep the technician's edits, failures come whole
// in a box, and a termination signal asks once.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>

#include "support/wait.h"
#include "toolkit/termination.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class NothingLost : public WindowTest {
 protected:
  void SetUp() override {
    start();
    readBlock(block());
  }
  QString editStatus() { return c<QLabel>("EditStatus")->text(); }
  Bytes image() {
    return Bytes(w->parts().model.image.block().bytes().begin(),
                 w->parts().model.image.block().bytes().end());
  }
  // A change sent whole and read back as the unit took it.
  void sendAChange() {
    c<QLineEdit>("CasIgnLambdy")->setText("9");
    QTest::mouseClick(c("Button1"), Qt::LeftButton);
    runDelays();
    answerTwice(image());
    sent();
  }
};

TEST_F(NothingLost, RamToEepromWithThePortLostIsRefusedAndTheWarningStays) {
  sendAChange();
  ASSERT_EQ(editStatus(), QStringLiteral("Změny v RAM ŘJ nejsou v EEPROM"));
  port.failed("Input/output error");  // the adapter is pulled
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_TRUE(sent().empty());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Příkaz nebyl odeslán")));
  EXPECT_EQ(editStatus(), QStringLiteral("Změny v RAM ŘJ nejsou v EEPROM"));
  w->close();  // asked: the change would be gone with the ignition
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_TRUE(w->isVisible());
}

// A single "zapisz" puts a change in RAM just as a whole send does: warned about, and asked
// about on closing.
TEST_F(NothingLost, OneZapiszIsAChangeNotInEeprom) {
  c<SpinEdit>("VolDorMax")->setValue(90);
  QTest::mouseClick(c("Button7"), Qt::LeftButton);
  w->parts().link.ZpozdeniTimer();
  EXPECT_EQ(sent(), (Bytes{0x02, 0xB4, 0x44, 90, 0x03, 0x02, 0xFF, 0x03}));
  answerTwice(image());
  EXPECT_EQ(editStatus(), QStringLiteral("Změny v RAM ŘJ nejsou v EEPROM"));
  w->close();
  ASSERT_EQ(prompter.questions.size(), 1u);
  EXPECT_TRUE(prompter.questions[0].text.contains(QStringLiteral("EEPROM")));
}

TEST_F(NothingLost, EveryCommandIsRefusedAloudWithoutAPort) {
  port.failed("Input/output error");
  const char* const buttons[] = {"Button1", "Button2",  "Button4",  "Button5",  "Button6",
                                 "Button7", "Button25", "Button27", "Button28", "Button33"};
  for (const char* b : buttons) {
    prompter.messages.clear();
    QTest::mouseClick(c(b), Qt::LeftButton);
    EXPECT_TRUE(sent().empty()) << b;
    ASSERT_EQ(prompter.messages.size(), 1u) << b;
    EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("Příkaz nebyl odeslán"))) << b;
  }
  EXPECT_TRUE(prompter.questions.empty());  // not even the reset's question
}

TEST_F(NothingLost, TheWarningEndsOnlyWithTheReadBackAfterTheCopy) {
  sendAChange();
  QTest::mouseClick(c("Button4"), Qt::LeftButton);
  EXPECT_EQ(editStatus(), QStringLiteral("Změny v RAM ŘJ nejsou v EEPROM"));  // asked, not yet done
  answerTwice(image());
  EXPECT_EQ(editStatus(), QString());
}

TEST_F(NothingLost, EditsMadeDuringAnEmulationTestOutliveItsEnd) {
  QTest::mouseClick(c("Button27"), Qt::LeftButton);
  c<QLineEdit>("HraNapLambda")->setText("31");
  live(99, 99, 99, 0x85);  // an end code: the block is read back
  Bytes unit = block();
  unit[reg::CasIgnLambdy] = 44;  // the unit's own change
  answerTwice(unit);
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "44");
  EXPECT_EQ(c<QLineEdit>("HraNapLambda")->text(), "31");
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 1"));
}

TEST_F(NothingLost, EepromToRamWithUnsentChangesAsksFirst) {
  struct Case {
    int pressed;  // drop, keep, cancel
    bool sent;
    const char* after;
  };
  for (const Case c : {Case{0, true, "0"}, Case{1, true, "31"}, Case{2, false, "31"}}) {
    this->c<QLineEdit>("HraNapLambda")->setText("31");
    prompter.choiceAnswers = {c.pressed};
    QTest::mouseClick(this->c("Button6"), Qt::LeftButton);
    ASSERT_FALSE(prompter.choiceButtons.empty());
    EXPECT_EQ(prompter.choiceButtons.back()[0], QStringLiteral("Zahodit změny"));
    EXPECT_EQ(sent() == (Bytes{0x02, 0x60, 0x03}), c.sent) << c.pressed;
    if (c.sent) {
      for (int i = 0; i < UnitSettleTicks; ++i) w->parts().link.ZpozdeniTimer();
      sent();
      answerTwice(block());
      sent();
    }
    EXPECT_EQ(this->c<QLineEdit>("HraNapLambda")->text(), QString::fromLatin1(c.after)) << c.pressed;
    readBlock(block());  // back to the unit's own for the next case
  }
}

TEST_F(NothingLost, AReadThatFailsIsToldWholeInABox) {
  press("Button2");
  w->parts().link.ReplyTimeoutTimer();
  w->parts().link.ReplyTimeoutTimer();
  QTest::qWait(0);
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_EQ(prompter.errors[0],
            QStringLiteral("ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily."));
}

TEST_F(NothingLost, ASendTheUnitDoesNotConfirmIsToldWholeInABox) {
  c<QLineEdit>("CasIgnLambdy")->setText("9");
  QTest::mouseClick(c("Button1"), Qt::LeftButton);
  runDelays();
  w->parts().link.ReplyTimeoutTimer();  // the unit is silent: no read-back
  w->parts().link.ReplyTimeoutTimer();
  QTest::qWait(0);
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("do té doby nelze odeslat celý obraz")));
  EXPECT_EQ(editStatus(), QStringLiteral("Neodeslané změny: 1  ·  co drží ŘJ, není známo"));
}

TEST_F(NothingLost, ATerminationSignalAsksOnceAndNoKeepsTheProgram) {
  c<QLineEdit>("CasIgnLambdy")->setText("9");
  TerminationWatch watch(nullptr);
  TerminationWatch::request();
  ASSERT_TRUE(waitUntil([&] { return prompter.questions.size() == 1; }));  // answered No
  EXPECT_TRUE(w->isVisible());
  watch.check();
  watch.check();
  QCoreApplication::processEvents();
  EXPECT_EQ(prompter.questions.size(), 1u);  // forgotten, not asked again and again
  TerminationWatch::request();
  prompter.answers = {true};
  ASSERT_TRUE(waitUntil([&] { return !w->isVisible(); }));
  EXPECT_EQ(prompter.questions.size(), 2u);
}

// Nobody at the bench: the question a signal asked waits, and a further signal ends the program
// all the same (the watch keeps watching while the question waits).
TEST_F(NothingLost, ASignalWhileTheCloseQuestionWaitsEndsTheProgram) {
  c<QLineEdit>("CasIgnLambdy")->setText("9");
  TerminationWatch watch(nullptr);
  prompter.whileAsking = [&] {
    prompter.whileAsking = nullptr;
    TerminationWatch::request();
    EXPECT_TRUE(waitUntil([] { return TerminationWatch::insisted(); }));
  };
  TerminationWatch::request();
  ASSERT_TRUE(waitUntil([&] { return !w->isVisible(); }));
  EXPECT_EQ(prompter.questions.size(), 1u);  // asked once, answered by the second signal
  EXPECT_FALSE(TerminationWatch::insisted());
}

// A signal while the start-up's box waits, before the window shows: the box goes, and the
// window once it is up.
TEST_F(NothingLost, ASignalBeforeTheWindowIsUpClosesItOnceItIs) {
  w->hide();
  TerminationWatch watch(nullptr);
  TerminationWatch::request();
  watch.check();
  QCoreApplication::processEvents();
  w->show();
  EXPECT_TRUE(waitUntil([&] { return !w->isVisible(); }));
}

// Closing while another program holds the history: what was not written is kept in the outbox
// for the next start, and said so; nothing is said to be lost.
TEST_F(NothingLost, ClosingWithTheHistoryHeldKeepsItsRecordsForTheNextStart) {
  const std::string history = (dir / "data" / "historie.sqlite").string();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(QString::fromStdString(history));
    ASSERT_TRUE(db.open());
    QSqlQuery hold(db);
    ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));  // every writer waits
    ASSERT_TRUE(hold.exec(QStringLiteral("UPDATE schema_version SET version = version")));
    readBlock(block());
    prompter.messages.clear();
    w->close();  // as the technician closes it
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("zapíší se při příštím spuštění")))
        << prompter.messages[0].text.toStdString();
    hold.exec(QStringLiteral("ROLLBACK"));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  EXPECT_GT(fs::file_size(dir / "data" / "historie.outbox"), 0u);
}

}  // namespace
}  // namespace dravo::testing
