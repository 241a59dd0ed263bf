// The vehicle at the bench end to end: chosen once against the simulated unit, and known by
// its unit's settings when the program starts again.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "e2e/simulate_fixture.h"
#include "window/dialogs/vehicle_dialog.h"

namespace dravo {
namespace {

using testing::Simulate;
using testing::waitUntil;

TEST_F(Simulate, AVehicleChosenOnceIsKnownByItsUnitNextTime) {
  ASSERT_TRUE(readRegisters());
  auto* vehicle = c<QLabel>("VehicleStatus");
  EXPECT_EQ(vehicle->text(), QStringLiteral("neznámé vozidlo"));
  menu("Vehicles");
  VehicleDialog* dialog = onScreen<VehicleDialog>("VehicleDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QPushButton*>("VehicleNew")->click();
  dialog->findChild<QLineEdit*>("VehiclePlate")->setText("3EF 4567");
  dialog->findChild<QPushButton*>("VehicleChoose")->click();  // kept first, then chosen
  EXPECT_TRUE(waitUntil([&] { return vehicle->text() == QStringLiteral("3EF4567"); }));

  reopenWindow();  // the next morning: the same unit behind the port
  ASSERT_TRUE(waitUntil([&] { return c<QLabel>("VehicleStatus")->text() == QStringLiteral("3EF4567"); }));
  ASSERT_TRUE(settled());
  auto store = HistoryStore::open(defaultHistory(dir + "/data")).store;
  ASSERT_TRUE(store);
  ASSERT_TRUE(w->parts().history.flush(60000));
  const auto car = store->vehicle("3EF 4567");
  ASSERT_TRUE(car);
  const std::vector<HistoryEvent> events = store->events(car->id);
  ASSERT_GE(events.size(), 3u);  // yesterday's connection read and read, today's connection read
  for (const HistoryEvent& e : events) EXPECT_EQ(e.kind, EventKind::Read);
}

}  // namespace
}  // namespace dravo
