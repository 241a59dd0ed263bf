// The window against the history on a PostgreSQL server of the test's own that hangs (its
// processes stopped, as a server behind a dropped network is: connections are taken and never
// answered) or is restarted: the window is never held, says the server does not answer, and
// loses nothing.
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <cstdlib>

#include "history/history_store.h"
#include "support/stall_meter.h"
#include "support/wait.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/window_fixture.h"

namespace dravo::testing {
namespace {

class HistoryServer : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server("start"));
    std::string url, problem;
    std::getline(std::ifstream(dir / "pg" / "url"), url);
    const auto at = parseDatabaseLocation(url, problem);
    ASSERT_TRUE(at) << problem;
    where = *at;
    std::ofstream(dir / "user-settings.ini") << "[history]\ndatabase=" << url << "\n";
  }
  void TearDown() override {
    server("stop");  // a hung one too; before the test's folder, which holds its state, goes
    w.reset();
  }
  bool server(const std::string& action) {
    const std::string state = (dir / "pg").string();
    return std::system((std::string(DRAVO_PG_SCRIPT) + " " + action + " " + state + " >/dev/null").c_str()) ==
           0;
  }
  std::int64_t knownCar(const std::string& plate) {
    auto store = HistoryStore::open(where).store;
    EXPECT_TRUE(store);
    Vehicle v;
    v.plate = plate, v.customer = "Jan Novák";
    const auto id = store->addVehicle(v);
    const auto session = store->startSession(id, "2025-06-01T08:00:00Z", "", "");
    RegisterImage kept;
    const std::vector<std::uint8_t> unit = risingTpsBlock();
    std::copy(unit.begin(), unit.end(), kept.begin());
    EXPECT_TRUE(
        store->addEvent({0, *session, id, "2025-06-01T08:00:01Z", EventKind::Read, kept, {}, "", ""}));
    return *id;
  }
  QString vehicleShown() { return c<QLabel>("VehicleStatus")->text(); }
  bool told(const QString& part) {
    for (const auto& e : w->parts().messages.entries())
      if (e.text.contains(part)) return true;
    return false;
  }

  DatabaseLocation where;
};

TEST_F(HistoryServer, AHungServerNeverHoldsTheWindowAndWhatWaitsIsWrittenWhenItIsBack) {
  const std::int64_t car = knownCar("1AB 2345");
  start();
  ASSERT_TRUE(waitUntil([&] { return vehicleShown() == QStringLiteral("1AB2345 – Jan Novák"); }, 60000));
  ASSERT_TRUE(w->parts().history.flush(60000));
  ASSERT_TRUE(server("hang"));
  const StallMeter held;
  // Ctrl+U and Ctrl+H: both open at once, loading.
  menu("Vehicles");
  VehicleDialog* dialog = onScreen<VehicleDialog>("VehicleDialog");
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(child<QLabel>(dialog, "VehicleDialogState")->text(), QStringLiteral("načítá se…"));
  menu("History");
  HistoryWindow* history = onScreen<HistoryWindow>("HistoryWindow");
  ASSERT_TRUE(history && history->isVisible());
  EXPECT_FALSE(history->loaded());
  w->parts().history.record(EventKind::Note, "během výpadku");
  // Another unit behind the cable after a gap: its vehicle is asked for, the window goes on.
  now += 5000;
  w->parts().link.ObeznikTimer();
  ASSERT_EQ(w->parts().link.engine().pendingReply(), PendingReply::AwaitRegisters);
  sent();
  std::vector<std::uint8_t> other = block();
  other[reg::TPSST] = 0x01, other[30] = 77;
  answerTwice(other);
  EXPECT_EQ(vehicleShown(), QStringLiteral("neznámé vozidlo"));
  EXPECT_TRUE(waitUntil([&] { return told(QStringLiteral("neodpovídá")); }, 60000));
  EXPECT_LT(held.longestMs(), 2000.0);  // the server hangs for far longer; the figure: history_bench
  EXPECT_TRUE(dialog->waiting());

  ASSERT_TRUE(server("wake"));
  ASSERT_TRUE(waitUntil([&] { return !dialog->waiting() && history->loaded(); }, 60000));
  EXPECT_EQ(child<QTableWidget>(dialog, "VehicleList")->rowCount(), 1);
  ASSERT_TRUE(w->parts().history.flush(60000));
  auto store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  const std::vector<HistoryEvent> events = store->events(car);
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const HistoryEvent& e) {
    return e.kind == EventKind::Note && e.detail == "během výpadku";
  }));
}

// Closing while the server hangs takes its few seconds' limits, not the server's time; what
// was not written is in the outbox, and the next start writes it.
TEST_F(HistoryServer, ClosingWhileTheServerHangsKeepsWhatWaitsForTheNextStart) {
  const std::int64_t car = knownCar("1AB 2345");
  start();
  ASSERT_TRUE(waitUntil([&] { return vehicleShown() == QStringLiteral("1AB2345 – Jan Novák"); }, 60000));
  ASSERT_TRUE(w->parts().history.flush(60000));
  ASSERT_TRUE(server("hang"));
  w->parts().history.record(EventKind::Note, "před zavřením");
  QElapsedTimer closing;
  closing.start();
  w->close();  // as the technician closes it
  w.reset();
  EXPECT_LT(closing.elapsed(), 20000);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("při příštím spuštění")))
      << prompter.messages[0].text.toStdString();
  ASSERT_TRUE(server("wake"));
  start();
  ASSERT_TRUE(w->parts().history.flush(60000));
  auto store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  const std::vector<HistoryEvent> events = store->events(car);
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const HistoryEvent& e) { return e.detail == "před zavřením"; }),
            1);
}

// A server restarted leaves the window's connections dead: the next question opens them again.
TEST_F(HistoryServer, AfterTheServerIsRestartedTheVehiclesAreListedAgain) {
  knownCar("1AB 2345");
  start();
  ASSERT_TRUE(waitUntil([&] { return vehicleShown() == QStringLiteral("1AB2345 – Jan Novák"); }, 60000));
  ASSERT_TRUE(server("pause"));
  ASSERT_TRUE(server("resume"));
  menu("Vehicles");
  VehicleDialog* dialog = onScreen<VehicleDialog>("VehicleDialog");
  ASSERT_TRUE(waitUntil([&] { return !dialog->waiting(); }, 60000));
  EXPECT_EQ(child<QTableWidget>(dialog, "VehicleList")->rowCount(), 1);
  EXPECT_FALSE(child<QLabel>(dialog, "VehicleDialogState")->isVisible());
}

}  // namespace
}  // namespace dravo::testing
