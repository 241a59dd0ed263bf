/*
 * Measures what the history does when its database hangs and when a process writing to it is
 * killed. For the hang, a server run by a script is filled while it still answers, then frozen
 * while the window's dialogs, reader and writer go on working against it and the event loop's
 * longest hold is taken. For the kills, the program starts itself again as a child that records
 * events and prints each number, kills it, lets a new writer finish from the same outbox file, and
 * compares the stored events with the printed numbers. Parent and child must therefore derive
 * history and outbox from the same folder.
 */
#include "history_faults.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "history/history_reader.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "support/fake_prompter.h"
#include "support/stall_meter.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"

namespace dravo::bench {

namespace {
constexpr int Records = 1000;  // each killed writer's

// True only when the script exits with 0; its standard output is dropped, its errors still show.
bool run(const std::string& script, const std::string& action, const std::string& state) {
  return std::system((script + " " + action + " " + state + " >/dev/null").c_str()) == 0;
}

// Keeps timers and queued answers running, where a plain sleep would itself hold the event loop.
void turnFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) qApp->processEvents(QEventLoop::AllEvents, 5);
}

HistoryEvent note(const std::string& text) {
  HistoryEvent e;
  e.kind = EventKind::Note, e.time = "2026-12-16T10:00:00Z", e.detail = text;
  return e;
}

// What the window asks of the history while the server does not answer.
void askWhileHung(const DatabaseLocation& where, std::int64_t car, int seconds) {
  // Made first, so that it already runs while the reader, writer and dialogs are set up.
  const testing::StallMeter held;
  testing::FakePrompter prompter;
  QObject answers;
  HistoryReader reader(where, answers);
  HistoryWriter writer(where, {}, std::chrono::seconds(5), {});
  writer.startSession("2026-12-16T10:00:00Z", "", "");
  VehicleDialog dialog({[&] { return &reader; }, {}, {}, {}}, prompter, nullptr);
  dialog.show();
  // Filled in by hand, since the hung server could not be asked for the vehicle.
  Vehicle shown;
  shown.id = car, shown.plate = "1AB2345";
  HistoryWindow window(shown, RegisterNames{}, {}, nullptr);
  window.show();
  reader.ask<std::vector<HistoryEvent>>(
      [car](const HistoryReach& r) { return r.store ? r.store->events(car) : std::vector<HistoryEvent>{}; },
      [&](std::vector<HistoryEvent> events) { window.showEvents(std::move(events)); });
  RegisterImage unit{};
  reader.ask<std::size_t>(
      [unit](const HistoryReach& r) { return r.store ? r.store->vehiclesLastHolding(unit).size() : 0; },
      [](std::size_t) {});
  // Ten records a second, each followed by 100 ms of event loop: 10 seconds give 100 records.
  for (int i = 0; i < seconds * 10; ++i) {
    writer.record(note("během výpadku " + std::to_string(i)));
    turnFor(100);
  }
  std::printf(
      "the server hung %d s: the event loop held at most %.1f ms (target 50); dialog %s, history %s\n",
      seconds, held.longestMs(), dialog.waiting() ? "still loading" : "answered",
      window.loaded() ? "answered" : "still loading");
  std::fflush(stdout);
}
}  // namespace

// False means the server did not start and nothing was measured. The vehicle has to be added
// before the hang, while the server still answers.
bool measureHungServer(const std::string& script, const std::string& folder, int seconds) {
  const std::string state = folder + "/pg";
  if (!run(script, "start", state)) return false;
  std::string url, problem;
  std::getline(std::ifstream(state + "/url"), url);
  const DatabaseLocation where = *parseDatabaseLocation(url, problem);
  std::int64_t car = 0;
  if (auto store = HistoryStore::open(where).store) {
    Vehicle v;
    v.plate = "1AB 2345";
    car = store->addVehicle(v).value_or(0);
  }
  run(script, "hang", state);
  askWhileHung(where, car, seconds);  // the reader and writer are left to the hung server
  run(script, "stop", state);         // which lets them go
  return true;
}

// The child's side of a kill. ROUND goes into each event's text, as in "3/17", which tells this
// writer's events from those of earlier rounds under the same vehicle.
int writeUntilKilled(const std::string& folder, std::int64_t car, int round) {
  const DatabaseLocation where = defaultHistory(folder);
  HistoryWriter writer(where, {}, std::chrono::seconds(5), outboxFileFor(where, folder));
  writer.startSession("2026-12-16T10:00:00Z", "", "");
  writer.fileUnder(car);
  for (int i = 0; i < Records; ++i) {
    writer.record(note(std::to_string(round) + "/" + std::to_string(i)));
    std::printf("%d\n", i);  // handed over: in the outbox
    // Standard output is a pipe here and would be buffered; numbers still in the buffer at the
    // kill would be lost and the parent would count too few.
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // the kill may come while it records
  }
  writer.flush(std::chrono::minutes(1));
  return 0;
}

namespace {
// One writer killed at a random moment: of the records it had handed over, how many the next
// start's writer did not write, and how many are there twice.
struct Kept {
  int handed = 0, lost = 0, doubled = 0;
};
Kept oneKill(const std::string& self, const std::string& folder, std::int64_t car, int round) {
  QProcess child;
  child.start(QString::fromStdString(self), {QStringLiteral("--write"), QString::fromStdString(folder),
                                             QString::number(car), QString::number(round)});
  child.waitForStarted(30000);
  // From 20 to 799 ms. The records take at least 500 ms in their sleeps alone, so the kill can
  // come before the first, among them or after the last.
  std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(20, 800)));
  child.kill();  // SIGKILL
  child.waitForFinished(30000);
  int handed = 0;
  // The last number printed decides: 0 to 41 gives 42 handed over, no output gives 0. A record
  // made but not yet printed at the kill is not counted, so it cannot appear as lost.
  for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) handed = line.toInt() + 1;
  const DatabaseLocation where = defaultHistory(folder);
  // A temporary, gone at the end of this statement, so its flush has returned before the events
  // are read back.
  HistoryWriter(where, {}, std::chrono::seconds(5), outboxFileFor(where, folder))
      .flush(std::chrono::minutes(1));
  std::map<std::string, int> kept;
  if (auto store = HistoryStore::open(where).store)
    for (const HistoryEvent& e : store->events(car)) ++kept[e.detail];
  Kept found{handed};
  for (int i = 0; i < handed; ++i) {
    const int n = kept[std::to_string(round) + "/" + std::to_string(i)];
    // A text absent from the map reads as 0 and counts as lost; one found two or more times counts
    // once as doubled.
    found.lost += n == 0, found.doubled += n > 1;
  }
  return found;
}
}  // namespace

// All rounds share one folder and one vehicle, so they run one after another, each on the history
// the earlier ones left.
void measureKills(const std::string& self, const std::string& folder, int rounds) {
  std::int64_t car = 0;
  if (auto store = HistoryStore::open(defaultHistory(folder)).store) {
    Vehicle v;
    v.plate = "9KILL99";
    car = store->addVehicle(v).value_or(0);
  }
  Kept all;
  for (int round = 0; round < rounds; ++round) {
    const Kept one = oneKill(self, folder, car, round);
    all.handed += one.handed, all.lost += one.lost, all.doubled += one.doubled;
  }
  std::printf(
      "%d writers of %d records killed (SIGKILL) at random moments, %d records handed over: "
      "%d lost, %d doubled (target: none)\n",
      rounds, Records, all.handed, all.lost, all.doubled);
  std::fflush(stdout);
}

}  // namespace dravo::bench
