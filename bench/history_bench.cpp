// The vehicles' history at a busy workshop's size: VEHICLES vehicles of SESSIONS visits each
// (a read, a send with its block before, a diagnostics read per visit). Prints how long the
// window waits for: the vehicles dialog, the history window of one vehicle, the unit matched
// at connection; and how long recording an event holds the window (the writer's own thread
// does the writing).
// Then the faults (history_faults.h): a server of its own hung for 10 s, and writers killed.
//   history_bench [VEHICLES] [SESSIONS] [--db URL]   (default 2000 20, an SQLite file)
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "history/history_reader.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "history_faults.h"
#include "support/fake_prompter.h"
#include "support/folders.h"
#include "support/stall_meter.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"

namespace {
using namespace dravo;

RegisterImage imageFor(int vehicle, int session) {
  RegisterImage image;  // each vehicle's each visit its own
  image.fill(0x40);
  image[0] = 0x01, image[33] = 0x03;
  image[1] = static_cast<std::uint8_t>(vehicle), image[2] = static_cast<std::uint8_t>(vehicle >> 8);
  image[3] = static_cast<std::uint8_t>(session);
  return image;
}

bool failed(const QSqlQuery& query) {
  return std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text())), false;
}

// One visit of vehicle V: a read, a send with the block before it, a diagnostics read.
bool addVisit(QSqlQuery& session, QSqlQuery& event, int v, int s) {
  const QString day = QStringLiteral("20%1-%2-01T08:00:0").arg(10 + s).arg(1 + v % 12, 2, 10, QChar('0'));
  session.addBindValue(v + 1), session.addBindValue(day + "0Z");
  if (!session.exec() || !session.next()) return failed(session);
  const qlonglong id = session.value(0).toLongLong();
  session.finish();  // SQLite commits nothing while a statement still holds rows
  const QString before = QString::fromStdString(imageHex(imageFor(v, s)));
  const QString after = QString::fromStdString(imageHex(imageFor(v, s + 1)));
  const QString rows[3][4] = {
      {"1Z", "read", before, ""}, {"2Z", "send", after, before}, {"3Z", "diagnostics", "", ""}};
  for (const auto& r : rows) {
    for (const QVariant& value :
         {QVariant(id), QVariant(v + 1), QVariant(day + r[0]), QVariant(r[1]), QVariant(r[2]), QVariant(r[3]),
          QVariant(r[1] == "diagnostics" ? R"({"errors":{"idle":{"rich":1,"lean":2}}})" : "")})
      event.addBindValue(value);
    if (!event.exec()) return failed(event);
  }
  return true;
}

// In one transaction on a connection of its own: seeding is not what is measured.
bool seed(HistoryStore& store, const DatabaseLocation& where, int vehicles, int sessions) {
  for (int v = 0; v < vehicles; ++v) {
    Vehicle car;
    car.plate = "B" + std::to_string(100000 + v), car.customer = "Zákazník " + std::to_string(v);
    if (!store.addVehicle(car)) return std::fprintf(stderr, "%s\n", store.lastError().c_str()), false;
  }
  const bool sqlite = where.kind == DatabaseLocation::Kind::SqliteFile;
  QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", "seed");
  db.setDatabaseName(QString::fromStdString(sqlite ? where.file : where.database));
  db.setHostName(QString::fromStdString(where.host)), db.setPort(where.port);
  db.setUserName(QString::fromStdString(where.user));
  if (!db.open() || !db.transaction())
    return std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text())), false;
  QSqlQuery session(db), event(db);
  session.prepare("INSERT INTO sessions (vehicle_id, started) VALUES (?, ?) RETURNING id");
  event.prepare(
      "INSERT INTO events (session_id, vehicle_id, time, kind, image, before_image, detail) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)");
  for (int v = 0; v < vehicles; ++v)
    for (int s = 0; s < sessions; ++s)
      if (!addVisit(session, event, v, s)) return false;
  if (!db.commit()) return std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text())), false;
  return true;
}

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Turns the event loop until DONE, or a minute has passed.
bool turnUntil(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 60000) qApp->processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// What the window waits for an answer to: the vehicles dialog, one vehicle's history, the
// unit matched; asked of the history reader, as the window asks them, with the longest time
// the event loop was held meanwhile.
void measureWindow(const DatabaseLocation& where, const Vehicle& car, const RegisterImage& unit) {
  testing::FakePrompter prompter;
  QObject answers;
  HistoryReader reader(where, answers);
  testing::StallMeter held;
  QElapsedTimer t;
  t.start();
  {
    VehicleDialog dialog({[&] { return &reader; }, {}, {}, {}}, prompter, nullptr);
    dialog.show();
    turnUntil([&] { return !dialog.waiting(); });
    std::printf("vehicles dialog, all vehicles listed:        %8.1f ms\n", msSince(t));
  }
  t.restart();
  {
    HistoryWindow window(car, RegisterNames{}, {}, nullptr);
    window.show();
    reader.ask<std::vector<HistoryEvent>>(
        [&](const HistoryReach& r) { return r.store->events(car.id); },
        [&](std::vector<HistoryEvent> events) { window.showEvents(events); });
    turnUntil([&] { return window.loaded(); });
    std::printf("history window of one vehicle, shown:        %8.1f ms (target 300)\n", msSince(t));
  }
  t.restart();
  std::optional<std::size_t> found;
  reader.ask<std::size_t>([&](const HistoryReach& r) { return r.store->vehiclesLastHolding(unit).size(); },
                          [&](std::size_t n) { found = n; });
  turnUntil([&] { return found.has_value(); });
  std::printf("the unit at connection matched (%zu found):   %8.1f ms\n", found.value_or(0), msSince(t));
  std::printf("the window's event loop held meanwhile at most %.1f ms (target 50)\n", held.longestMs());
}

// The window's side of recording: handing an event to the writer while it writes.
void measureWriter(const DatabaseLocation& where, const Vehicle& car) {
  HistoryWriter writer(where, {});
  writer.startSession("2026-12-16T10:00:00Z", "", "");
  writer.fileUnder(car.id);
  std::vector<double> held;
  QElapsedTimer t;
  for (int i = 0; i < 2000; ++i) {
    HistoryEvent e;
    e.kind = EventKind::Read, e.time = "2026-12-16T10:00:01Z", e.image = imageFor(1, i);
    t.start();
    writer.record(e);
    held.push_back(msSince(t));
  }
  t.start();
  writer.flush(std::chrono::minutes(5));
  const double written = msSince(t);
  std::sort(held.begin(), held.end());
  std::printf("recording an event holds the window: median %.4f ms, p99 %.4f ms, max %.4f ms (target 10)\n",
              held[held.size() / 2], held[held.size() * 99 / 100], held.back());
  std::printf("the writer's thread wrote 2000 events in %.0f ms after the last was handed over\n", written);
  std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = app.arguments();
  if (args.size() == 5 && args[1] == "--write")
    return bench::writeUntilKilled(args[2].toStdString(), args[3].toLongLong(), args[4].toInt());
  const std::string dir = testing::freshFolder("dravo-history-bench");
  DatabaseLocation where = defaultHistory(dir + "/data");
  if (const auto at = args.indexOf("--db"); at > 0 && at + 1 < args.size()) {
    std::string problem;
    where = parseDatabaseLocation(args[at + 1].toStdString(), problem).value_or(where);
    args.remove(at, 2);
  }
  const int vehicles = args.size() > 1 ? std::max(1, args[1].toInt()) : 2000;
  const int sessions = args.size() > 2 ? std::max(1, args[2].toInt()) : 20;
  auto opened = HistoryStore::open(where);
  if (!opened.store || !seed(*opened.store, where, vehicles, sessions)) {
    std::fprintf(stderr, "history_bench: %s\n", opened.problem.c_str());
    return 1;
  }
  QSqlDatabase::removeDatabase("seed");
  std::printf("history: %s, %d vehicles x %d visits (%d events)\n", where.shown().c_str(), vehicles, sessions,
              vehicles * sessions * 3);
  const auto car = opened.store->vehicle("B" + std::to_string(100000 + vehicles / 2));
  measureWindow(where, *car, imageFor(vehicles / 2, sessions));
  measureWriter(where, *car);
  if (!bench::measureHungServer(DRAVO_PG_SCRIPT, dir, 10))
    std::printf("no PostgreSQL server of its own could be started: the hung server is not measured\n");
  bench::measureKills(args[0].toStdString(), dir + "/kills", 10);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
