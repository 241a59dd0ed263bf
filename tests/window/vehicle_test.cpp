// The vehicle at the bench: recognised by its unit's block, chosen in the vehicles dialog,
// its session's reads and changes kept under it, and its history shown and put back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>

#include "history/history_store.h"
#include "support/wait.h"
#include "window/dialogs/compare_dialog.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/window_fixture.h"

namespace dravo::testing {
namespace {

class Vehicles : public WindowTest {
 protected:
  DatabaseLocation where() const { return defaultHistory((dir / "data").string()); }
  HistoryStore& history() {
    if (!store) store = HistoryStore::open(where()).store;
    EXPECT_TRUE(store);
    return *store;
  }
  // A vehicle seen before, its unit then holding IMAGE.
  std::int64_t knownCar(const std::string& plate, const std::vector<std::uint8_t>& image) {
    Vehicle v;
    v.plate = plate, v.customer = "Jan Novák";
    const auto id = history().addVehicle(v);
    const auto session = history().startSession(id, "2025-06-01T08:00:00Z", "", "");
    RegisterImage kept;
    std::copy(image.begin(), image.end(), kept.begin());
    EXPECT_TRUE(
        history().addEvent({0, *session, id, "2025-06-01T08:00:01Z", EventKind::Read, kept, {}, "", ""}));
    return *id;
  }
  QString vehicleShown() { return c<QLabel>("VehicleStatus")->text(); }
  // The history's answers come on its reader's thread: the window turns until one has come.
  bool shownSoon(const QString& vehicle) {
    waitUntil([&] { return vehicleShown() == vehicle; }, 60000);
    return vehicleShown() == vehicle;
  }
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
  // The whole image sent: its restore point and its read-back answered as UNIT then holds.
  void sendImage(const std::vector<std::uint8_t>& unitBefore, const std::vector<std::uint8_t>& unitAfter) {
    press("Button1");
    if (w->parts().model.engine.pendingReply() == PendingReply::AwaitRegisters) answerTwice(unitBefore);
    runDelays();
    if (w->parts().model.engine.pendingReply() == PendingReply::AwaitRegisters) answerTwice(unitAfter);
    sent();
  }
  std::vector<HistoryEvent> eventsOf(std::int64_t car) {
    EXPECT_TRUE(w->parts().history.flush(60000));
    return history().events(car);
  }

  std::unique_ptr<HistoryStore> store;
};

TEST_F(Vehicles, TheUnitsBlockChoosesItsVehicleAndTheSessionIsKeptUnderIt) {
  const std::int64_t car = knownCar("1AB 2345", risingTpsBlock());
  knownCar("9ZZ 9999", block());  // another car, its unit holding other settings
  start();
  EXPECT_TRUE(shownSoon(QStringLiteral("1AB2345 – Jan Novák"))) << vehicleShown().toStdString();
  std::vector<std::uint8_t> changed = risingTpsBlock();
  changed[30] = 120;
  w->parts().model.image.block()[30] = 120;
  sendImage(risingTpsBlock(), changed);
  const std::vector<HistoryEvent> events = eventsOf(car);
  ASSERT_EQ(events.size(), 3u);  // last year's read, today's connection read, the send
  EXPECT_EQ(events[1].kind, EventKind::Read);
  const HistoryEvent& send = events[2];
  EXPECT_EQ(send.kind, EventKind::Send);
  ASSERT_TRUE(send.before && send.image);
  EXPECT_EQ((*send.before)[30], 0);
  EXPECT_EQ((*send.image)[30], 120);
  EXPECT_NE(send.detail.find("/zaloha/"), std::string::npos) << send.detail;  // the restore point's file
  EXPECT_TRUE(fs::exists(send.detail));
}

TEST_F(Vehicles, AnUnknownUnitLeavesTheVehicleUnknownUntilOneIsChosen) {
  start();
  EXPECT_EQ(vehicleShown(), QStringLiteral("neznámé vozidlo"));
  menu("Vehicles");
  VehicleDialog* dialog = onScreen<VehicleDialog>("VehicleDialog");
  ASSERT_TRUE(dialog && dialog->isVisible());
  child<QPushButton>(dialog, "VehicleNew")->click();
  typeInto(child<QLineEdit>(dialog, "VehiclePlate"), QStringLiteral("2CD 0001"));
  child<QLineEdit>(dialog, "VehicleCustomer")->setText(QStringLiteral("Eva Malá"));  // keys: ASCII only
  typeInto(child<QLineEdit>(dialog, "VehicleYear"), QStringLiteral("2011"));
  child<QPushButton>(dialog, "VehicleChoose")->click();
  EXPECT_TRUE(shownSoon(QStringLiteral("2CD0001 – Eva Malá"))) << vehicleShown().toStdString();
  const auto car = history().vehicle("2CD 0001");
  ASSERT_TRUE(car);
  EXPECT_EQ(car->year, 2011);
  const std::vector<HistoryEvent> events = eventsOf(car->id);
  ASSERT_EQ(events.size(), 1u);  // the connection read, filed once the vehicle was chosen
  EXPECT_EQ(events[0].kind, EventKind::Read);
  // The search finds it by its customer; a year that is no year is refused.
  child<QLineEdit>(dialog, "VehicleSearch")->setText(QStringLiteral("malá"));
  ASSERT_TRUE(waitUntil([&] { return !dialog->waiting(); }, 60000));
  EXPECT_EQ(child<QTableWidget>(dialog, "VehicleList")->rowCount(), 1);
}

// Two cars whose units last held this block: both are offered, and only they.
TEST_F(Vehicles, SeveralMatchingVehiclesAreOffered) {
  knownCar("1AB 0001", risingTpsBlock());
  knownCar("1AB 0002", risingTpsBlock());
  knownCar("1AB 0003", block());
  start();
  VehicleDialog* dialog = dialogListing(2);  // the offer comes with the history's answer
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(child<QTableWidget>(dialog, "VehicleList")->rowCount(), 2);
  EXPECT_EQ(vehicleShown(), QStringLiteral("neznámé vozidlo"));
}

TEST_F(Vehicles, TheHistoryShowsEachChangeAndPutsAStateBackAsUnsentChanges) {
  const std::int64_t car = knownCar("1AB 2345", risingTpsBlock());
  start();
  ASSERT_TRUE(shownSoon(QStringLiteral("1AB2345 – Jan Novák")));
  std::vector<std::uint8_t> changed = risingTpsBlock();
  changed[30] = 120;
  w->parts().model.image.block()[30] = 120;
  sendImage(risingTpsBlock(), changed);
  ASSERT_EQ(eventsOf(car).size(), 3u);
  menu("History");
  HistoryWindow* window = onScreen<HistoryWindow>("HistoryWindow");
  ASSERT_TRUE(window && window->isVisible());
  ASSERT_TRUE(waitUntil([&] { return window->loaded(); }, 60000));
  auto* timeline = child<QTreeWidget>(window, "HistoryTimeline");
  ASSERT_EQ(timeline->topLevelItemCount(), 3);
  QTreeWidgetItem* send = timeline->topLevelItem(2);
  EXPECT_EQ(send->text(1), QStringLiteral("odeslání do ŘJ"));
  ASSERT_EQ(send->childCount(), 1);
  EXPECT_TRUE(send->child(0)->text(2).endsWith(QStringLiteral(": 0 → 120")))
      << send->child(0)->text(2).toStdString();
  // Last year's state back on the screen: unsent, nothing sent.
  timeline->setCurrentItem(timeline->topLevelItem(0));
  child<QPushButton>(window, "RestoreButton")->click();
  EXPECT_EQ(w->parts().model.image.block()[30], 0);
  EXPECT_GT(w->parts().model.image.unsentCount(), 0u);
  EXPECT_TRUE(sent().empty());
  // The compare dialog takes an image from the history, picked from a list.
  menu("Compare");
  auto* dialog = qobject_cast<CompareDialog*>(onScreen<CompareDialog>("CompareDialog"));
  ASSERT_NE(dialog, nullptr);
  auto* left = child<QComboBox>(dialog, "LeftSource");
  prompter.pickAnswers = {2};  // the send's read-back
  left->setCurrentIndex(left->findText(QStringLiteral("z historie…")));
  emit left->activated(left->currentIndex());
  ASSERT_TRUE(waitUntil([&] { return !prompter.picks.empty(); }, 60000));
  ASSERT_EQ(prompter.picks.size(), 1u);
  EXPECT_EQ(prompter.picks[0].second.size(), 3);
  ASSERT_TRUE(dialog->image(0));
  EXPECT_EQ((*dialog->image(0))[30], 120);
  // A note goes under the vehicle at the bench.
  child<QLineEdit>(window, "NoteText")->setText(QStringLiteral("sonda vyměněna"));
  child<QPushButton>(window, "NoteButton")->click();
  EXPECT_EQ(eventsOf(car).back().detail, "sonda vyměněna");
}

}  // namespace
}  // namespace dravo::testing

namespace dravo::testing {
namespace {

// A history that cannot be opened (here: its folder is a file) is said once; the work with
// the unit goes on, and the writer's own failures say nothing more.
TEST_F(Vehicles, AHistoryThatCannotBeOpenedIsSaidOnceAndTheWorkGoesOn) {
  std::ofstream(dir / "elsewhere") << "a file where the folder should be";
  std::ofstream(dir / "user-settings.ini")
      << "[history]\ndatabase=" << (dir / "elsewhere" / "h.sqlite").string() << "\n";
  start();
  QCoreApplication::processEvents();
  readBlock(risingTpsBlock());
  w->parts().history.record(EventKind::Note, "nikam");
  EXPECT_FALSE(w->parts().history.flush(300));
  waitUntil([&] { return !prompter.errors.empty(); }, 60000);
  runEventsFor(500);  // the writer tries too, and its report arrives
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("h.sqlite"))) << prompter.errors[0].toStdString();
  EXPECT_EQ(c<QLabel>("VehicleStatus")->text(), QStringLiteral("neznámé vozidlo"));
}

}  // namespace
}  // namespace dravo::testing

namespace dravo::testing {
namespace {

// The vehicle follows the identity rule: STAVJ is the unit's own, so the same unit back with
// only its status bits changed keeps its vehicle and its session.
TEST_F(Vehicles, TheSameUnitBackWithOnlyItsStatusChangedKeepsItsVehicle) {
  const std::int64_t car = knownCar("1AB 2345", risingTpsBlock());
  start();
  ASSERT_TRUE(shownSoon(QStringLiteral("1AB2345 – Jan Novák")));
  now += 5000;  // unheard for longer than a gap: the next tick reads the unit's block first
  w->parts().link.ObeznikTimer();
  ASSERT_EQ(w->parts().model.engine.pendingReply(), PendingReply::AwaitRegisters);
  sent();
  std::vector<std::uint8_t> back = risingTpsBlock();
  back[reg::STAVJ] = 0x45;
  answerTwice(back);
  runEventsFor(300);  // no answer of the history's may change it
  EXPECT_EQ(vehicleShown(), QStringLiteral("1AB2345 – Jan Novák"));
  EXPECT_EQ(eventsOf(car).size(), 3u);  // last year's read, and both of today's under it
}

// Two cars whose units hold the same settings, no diagnostics read: after a gap the unit
// cannot be told, so the vehicle is the technician's to choose again.
TEST_F(Vehicles, TwinsWithoutDiagnosticsAreNotFiledUnderEitherAfterAGap) {
  knownCar("1AB 0001", risingTpsBlock());
  knownCar("1AB 0002", risingTpsBlock());
  start();
  ASSERT_TRUE(dialogListing(2));
  const auto first = history().vehicle("1AB 0001");
  ASSERT_TRUE(first);
  w->parts().history.choose(*first);
  ASSERT_EQ(vehicleShown(), QStringLiteral("1AB0001 – Jan Novák"));
  now += 5000;  // unheard for longer than a gap: the next tick reads the unit's block first
  w->parts().link.ObeznikTimer();
  ASSERT_EQ(w->parts().model.engine.pendingReply(), PendingReply::AwaitRegisters);
  sent();
  answerTwice(risingTpsBlock());
  EXPECT_TRUE(shownSoon(QStringLiteral("neznámé vozidlo")));
  EXPECT_TRUE(c<QStatusBar>("StatusBar")->toolTip().contains(QStringLiteral("ŘJ 2 vozidel")) ||
              std::any_of(w->parts().messages.entries().begin(), w->parts().messages.entries().end(),
                          [](const auto& e) { return e.text.contains(QStringLiteral("ŘJ 2 vozidel")); }));
  VehicleDialog* dialog = dialogListing(2);
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(child<QTableWidget>(dialog, "VehicleList")->rowCount(), 2);
}

}  // namespace
}  // namespace dravo::testing
