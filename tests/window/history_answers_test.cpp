// Answers of the history that come after the technician or the bench moved on: they have no
// say over what came since, and nothing the technician saved is lost without a word.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

#include "history/history_store.h"
#include "support/wait.h"
#include "window/dialogs/compare_dialog.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/window_fixture.h"

namespace dravo::testing {
namespace {

class LateAnswers : public WindowTest {
 protected:
  DatabaseLocation where() const { return defaultHistory((dir / "data").string()); }
  HistoryStore& history() {
    if (!store) store = HistoryStore::open(where()).store;
    EXPECT_TRUE(store);
    return *store;
  }
  std::int64_t knownCar(const std::string& plate, const std::string& customer,
                        const std::vector<std::uint8_t>& image) {
    Vehicle v;
    v.plate = plate, v.customer = customer;
    const auto id = history().addVehicle(v);
    const auto session = history().startSession(id, "2025-06-01T08:00:00Z", "", "");
    RegisterImage kept;
    std::copy(image.begin(), image.end(), kept.begin());
    EXPECT_TRUE(
        history().addEvent({0, *session, id, "2025-06-01T08:00:01Z", EventKind::Read, kept, {}, "", ""}));
    return *id;
  }
  QString vehicleShown() { return c<QLabel>("VehicleStatus")->text(); }
  VehicleDialog* dialogListing(int rows) {
    waitUntil(
        [&] {
          VehicleDialog* d = onScreen<VehicleDialog>("VehicleDialog");
          return d && d->isVisible() && !d->waiting() &&
                 child<QTableWidget>(d, "VehicleList")->rowCount() == rows;
        },
        60000);
    return onScreen<VehicleDialog>("VehicleDialog");
  }
  // Another connection holds the file's write lock until release().
  void lock() {
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
    db.setDatabaseName(QString::fromStdString(where().file));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
  }
  void release() {
    {
      auto db = QSqlDatabase::database(QStringLiteral("locker"));
      QSqlQuery q(db);
      q.exec(QStringLiteral("ROLLBACK"));
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
  }
  std::unique_ptr<HistoryStore> store;
};

// A new vehicle is saved while the file is locked; meanwhile the technician moves the form to
// another vehicle. What he then chooses or saves must be what the form shows.
TEST_F(LateAnswers, AFormMovedOnWhileASaveWaitsChoosesAndSavesWhatItShows) {
  knownCar("9ZZ9999", "Petr Starý", block());  // not the unit at the bench
  start();
  menu("Vehicles");
  VehicleDialog* dialog = dialogListing(1);
  ASSERT_TRUE(dialog);
  child<QPushButton>(dialog, "VehicleNew")->click();
  child<QLineEdit>(dialog, "VehiclePlate")->setText(QStringLiteral("2CD 0001"));
  child<QLineEdit>(dialog, "VehicleCustomer")->setText(QStringLiteral("Eva Mala"));
  lock();
  child<QPushButton>(dialog, "VehicleSave")->click();
  child<QTableWidget>(dialog, "VehicleList")->selectRow(0);  // 9ZZ9999 in the form
  EXPECT_EQ(child<QLineEdit>(dialog, "VehiclePlate")->text(), QStringLiteral("9ZZ9999"));
  release();
  ASSERT_TRUE(waitUntil(
      [&] { return !dialog->waiting() && child<QTableWidget>(dialog, "VehicleList")->rowCount() == 2; },
      60000));
  EXPECT_TRUE(prompter.errors.empty());
  EXPECT_EQ(child<QLineEdit>(dialog, "VehiclePlate")->text(), QStringLiteral("9ZZ9999"));
  // The technician edits the phone of the vehicle he sees, and saves.
  child<QLineEdit>(dialog, "VehiclePhone")->setText(QStringLiteral("777 000 111"));
  child<QPushButton>(dialog, "VehicleSave")->click();
  ASSERT_TRUE(waitUntil([&] { return !dialog->waiting(); }, 60000));
  EXPECT_EQ(history().vehicle("9ZZ9999")->phone, "777 000 111");
  EXPECT_EQ(history().vehicle("2CD 0001")->customer, "Eva Mala");
  EXPECT_EQ(history().vehicle("2CD 0001")->phone, "");
  // And chooses it.
  child<QPushButton>(dialog, "VehicleChoose")->click();
  EXPECT_TRUE(waitUntil([&] { return vehicleShown().startsWith(QStringLiteral("9ZZ")); }, 3000))
      << vehicleShown().toStdString();
}

// A note typed into the history window of the vehicle that was at the bench goes under that
// vehicle, not under the one that came to the bench since.
TEST_F(LateAnswers, ANoteInTheHistoryOfTheVehicleThatLeftIsNotFiledUnderTheNextOne) {
  const std::int64_t first = knownCar("1AB 0001", "Jan", risingTpsBlock());
  std::vector<std::uint8_t> other = block();
  other[reg::TPSST] = 0x01, other[30] = 77;
  const std::int64_t second = knownCar("1AB 0002", "Eva", other);
  start();
  ASSERT_TRUE(waitUntil([&] { return vehicleShown().startsWith(QStringLiteral("1AB0001")); }, 60000));
  menu("History");
  HistoryWindow* window = onScreen<HistoryWindow>("HistoryWindow");
  ASSERT_TRUE(window && waitUntil([&] { return window->loaded(); }, 60000));
  now += 5000;  // the next unit after a gap
  w->parts().link.ObeznikTimer();
  ASSERT_EQ(w->parts().link.engine().pendingReply(), PendingReply::AwaitRegisters);
  sent();
  answerTwice(other);
  ASSERT_TRUE(waitUntil([&] { return vehicleShown().startsWith(QStringLiteral("1AB0002")); }, 60000));
  ASSERT_TRUE(window->isVisible());
  const bool canNote = child<QPushButton>(window, "NoteButton")->isEnabled();
  child<QLineEdit>(window, "NoteText")->setText(QStringLiteral("poznamka k prvnimu"));
  child<QPushButton>(window, "NoteButton")->click();
  ASSERT_TRUE(w->parts().history.flush(60000));
  auto noted = [&](std::int64_t car) {
    for (const HistoryEvent& e : history().events(car))
      if (e.detail == "poznamka k prvnimu") return true;
    return false;
  };
  EXPECT_FALSE(noted(second)) << "note button enabled: " << canNote;
  EXPECT_TRUE(noted(first) || !canNote);
}

// Two vehicles offered for the block at connection; then another unit comes whose block no
// vehicle held: the dialog must not go on offering the previous unit's two alone.
TEST_F(LateAnswers, AnOfferForTheUnitThatLeftIsNotLeftStanding) {
  knownCar("1AB 0001", "Jan", risingTpsBlock());
  knownCar("1AB 0002", "Jan", risingTpsBlock());
  knownCar("1AB 0003", "Jan", block());
  start();
  VehicleDialog* dialog = dialogListing(2);
  ASSERT_TRUE(dialog);
  now += 5000;
  w->parts().link.ObeznikTimer();
  ASSERT_EQ(w->parts().link.engine().pendingReply(), PendingReply::AwaitRegisters);
  sent();
  std::vector<std::uint8_t> other = block();
  other[reg::TPSST] = 0x01, other[30] = 77;
  answerTwice(other);
  runEventsFor(1500);  // the history's answer for the new unit comes
  EXPECT_TRUE(!dialog->isVisible() || child<QTableWidget>(dialog, "VehicleList")->rowCount() == 3)
      << "rows " << child<QTableWidget>(dialog, "VehicleList")->rowCount();
}

// "Vybrat" for a new vehicle waits for its save; meanwhile the technician picks another way.
// The save's answer must not choose the new vehicle over what came since.
struct Meanwhile {
  const char* name;
  bool otherUnit;  // another unit came to the bench; else a double-click on the known vehicle
};
class ChooseWhileSaving : public LateAnswers, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(ChooseWhileSaving, TheSavesAnswerDoesNotOverrideWhatCameSince) {
  knownCar("9ZZ9999", "Petr", block());
  start();
  menu("Vehicles");
  VehicleDialog* dialog = dialogListing(1);
  ASSERT_TRUE(dialog);
  child<QPushButton>(dialog, "VehicleNew")->click();
  child<QLineEdit>(dialog, "VehiclePlate")->setText(QStringLiteral("2CD0001"));
  lock();
  child<QPushButton>(dialog, "VehicleChoose")->click();
  QString expected = QStringLiteral("neznámé vozidlo");
  if (GetParam().otherUnit) {
    now += 5000;
    w->parts().link.ObeznikTimer();
    ASSERT_EQ(w->parts().link.engine().pendingReply(), PendingReply::AwaitRegisters);
    sent();
    std::vector<std::uint8_t> other = block();
    other[reg::TPSST] = 0x01, other[30] = 77;
    answerTwice(other);
  } else {
    auto* list = child<QTableWidget>(dialog, "VehicleList");
    list->selectRow(0);
    emit list->cellDoubleClicked(0, 0);
    expected = QStringLiteral("9ZZ9999 – Petr");
  }
  release();
  ASSERT_TRUE(waitUntil([&] { return !dialog->waiting(); }, 60000));
  runEventsFor(300);
  EXPECT_EQ(vehicleShown(), expected) << vehicleShown().toStdString();
}

INSTANTIATE_TEST_SUITE_P(LateAnswers, ChooseWhileSaving,
                         ::testing::Values(Meanwhile{"OtherUnit", true}, Meanwhile{"DoubleClick", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the program while a new vehicle's save waits for the locked file: it is saved, or
// the technician is told it is not.
TEST_F(LateAnswers, ClosingWhileAVehicleIsSavedSavesItOrSaysSo) {
  start();
  menu("Vehicles");
  VehicleDialog* dialog = dialogListing(0);
  ASSERT_TRUE(dialog);
  child<QPushButton>(dialog, "VehicleNew")->click();
  child<QLineEdit>(dialog, "VehiclePlate")->setText(QStringLiteral("2CD0001"));
  child<QLineEdit>(dialog, "VehicleCustomer")->setText(QStringLiteral("Eva Mala"));
  ASSERT_TRUE(w->parts().history.flush(60000));
  lock();
  child<QPushButton>(dialog, "VehicleSave")->click();
  runEventsFor(200);
  w->close();
  w.reset();
  release();
  runEventsFor(4000);  // a question left behind ends by itself
  bool told = false;
  for (const auto& m : prompter.messages) told = told || m.text.contains(QStringLiteral("2CD"));
  for (const auto& e : prompter.errors) told = told || e.contains(QStringLiteral("2CD"));
  EXPECT_TRUE(history().vehicle("2CD0001").has_value() || told)
      << "messages " << prompter.messages.size() << " errors " << prompter.errors.size();
}

// The compare dialog closed while its "z historie…" waits: no list pops up afterwards, also
// when the dialog is opened again (and its side set to the screen) before the answer comes.
class CompareLeft : public LateAnswers, public ::testing::WithParamInterface<bool> {};

TEST_P(CompareLeft, BeforeItsHistoryAnswerAsksNothingMore) {
  const bool reopened = GetParam();
  knownCar("1AB0001", "Jan", risingTpsBlock());
  start();
  ASSERT_TRUE(waitUntil([&] { return vehicleShown().startsWith(QStringLiteral("1AB0001")); }, 60000));
  ASSERT_TRUE(w->parts().history.flush(60000));
  lock();
  w->parts().history.record(EventKind::Note, "ceka");  // the writer waits for the lock
  menu("Compare");
  auto* dialog = qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
  ASSERT_NE(dialog, nullptr);
  auto* left = child<QComboBox>(dialog, "LeftSource");
  left->setCurrentIndex(left->findText(QStringLiteral("z historie…")));
  emit left->activated(left->currentIndex());
  dialog->close();
  runEventsFor(300);
  if (reopened) {
    menu("Compare");           // Ctrl+D again
    left->setCurrentIndex(0);  // the screen
    emit left->activated(0);
  }
  release();
  runEventsFor(4000);
  EXPECT_TRUE(prompter.picks.empty());
}

INSTANTIATE_TEST_SUITE_P(ClosedOrReopened, CompareLeft, ::testing::Values(false, true));

}  // namespace
}  // namespace dravo::testing
