// The bench's writer against real databases: in order, filed under the vehicle, and nothing
// lost or written twice while the database is locked, missing or its server gone for a while.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/history/outbox.h"
#include "history/history_store.h"
#include "history/history_writer.h"
#include "support/folders.h"
#include "support/history_holder.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Generous: the machine may be busy with other tests.
template <class Condition>
bool waitFor(Condition done, std::chrono::milliseconds limit = 60s) {
  // The steady clock keeps the limit right even when the system's time is changed.
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the limit is checked, so it is tested at least once even with a
  // limit of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Gives every note the same time, so the order the tests expect cannot come from the timestamps.
// Session and vehicle are left for the writer to supply.
HistoryEvent note(const std::string& text) {
  HistoryEvent e;
  e.kind = EventKind::Note, e.time = "2026-12-16T10:00:00Z", e.detail = text;
  return e;
}

class Writer : public ::testing::Test {
 protected:
  void TearDown() override {
    writer.reset();
    store.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::int64_t addCar(const std::string& plate) {
    if (!store) store = HistoryStore::open(where).store;
    Vehicle v;
    v.plate = plate;
    return store->addVehicle(v).value_or(0);
  }
  void startWriter(const std::string& outbox = {}) {
    writer = std::make_unique<HistoryWriter>(
        where,
        HistoryWriter::Reports{
            [this](const std::string& why) { problem = why, ++downs; }, [this] { ++backs; }, {}},
        100ms, outbox);
  }
  std::vector<std::string> notes(std::int64_t vehicle) {
    std::vector<std::string> found;
    for (const HistoryEvent& e : store->events(vehicle)) found.push_back(e.detail);
    return found;
  }

  std::string dir = freshFolder("dravo-writer");
  DatabaseLocation where = defaultHistory(dir + "/data");
  std::unique_ptr<HistoryStore> store;
  std::unique_ptr<HistoryWriter> writer;
  std::atomic<int> downs{0}, backs{0};
  std::string problem;
};

TEST_F(Writer, WritesTheSessionInOrderAndFilesItUnderItsVehicle) {
  const std::int64_t car = addCar("1AB 2345");
  startWriter();
  writer->startSession("2026-12-16T10:00:00Z", "/dev/ttyUSB0", "Petr");
  for (const char* text : {"a", "b"}) writer->record(note(text));
  // Comes after two notes and before the third, so the filing has to cover both earlier and later
  // events.
  writer->fileUnder(car);
  writer->record(note("c"));
  writer->endSession("2026-12-16T11:00:00Z");
  // The notes are read through another connection, so the queue must be written out first.
  ASSERT_TRUE(writer->flush(60s));
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(downs, 0);
}

// A session filed by a plate (the program could not ask for the vehicle's id) goes under
// the vehicle of that plate in any of its forms; a plate the history does not know leaves its
// session unfiled and holds nothing behind it.
TEST_F(Writer, ASessionFiledByPlateGoesUnderItsVehicleAndAnUnknownPlateHoldsNothingBack) {
  const std::int64_t car = addCar("1AB 2345");
  startWriter();
  for (const std::string plate : {"9ZZ 9999", "1ab2345"}) {
    writer->startSession("2026-12-16T10:00:00Z", "", "");
    writer->record(note(plate));
    writer->fileUnder(plate);
    writer->endSession("2026-12-16T11:00:00Z");
  }
  ASSERT_TRUE(writer->flush(60s));
  EXPECT_EQ(writer->waiting(), 0u);
  EXPECT_EQ(notes(car), std::vector<std::string>{"1ab2345"});
  EXPECT_EQ(downs, 0);
}

// A file another program holds locked: the writes wait, are told once, and go in when free.
TEST_F(Writer, ALockedFileMakesTheWritesWaitNotFail) {
  const std::int64_t car = addCar("1AB 2345");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    db.setDatabaseName(QString::fromStdString(where.file));
    ASSERT_TRUE(db.open());
    // Takes SQLite's write lock and holds it until the COMMIT below; the writer starts only after
    // that.
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    startWriter();
    writer->startSession("2026-12-16T10:00:00Z", "", "");
    writer->fileUnder(car);
    for (const char* text : {"a", "b", "c"}) writer->record(note(text));
    EXPECT_TRUE(waitFor([&] { return downs == 1; }));
    EXPECT_GT(writer->waiting(), 0u);
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("holder"));
  // The notes are read right after this without a flush, so the test counts on the report of
  // return coming once the waiting writes are in.
  ASSERT_TRUE(waitFor([&] { return backs == 1; }));
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(downs, 1);
}

// A file that cannot be made: told once, and closing does not wait for it.
TEST_F(Writer, AHistoryThatCannotBeMadeIsToldOnceAndClosingDoesNotWait) {
  // With a plain file in the folder's place the folder cannot be made, however often the writer
  // tries.
  std::ofstream(dir + "/data") << "a file where the folder should be";
  startWriter();
  writer->startSession("2026-12-16T10:00:00Z", "", "");
  writer->record(note("a"));
  ASSERT_TRUE(waitFor([&] { return downs >= 1; }));
  EXPECT_NE(problem.find("historie.sqlite"), std::string::npos) << problem;
  std::this_thread::sleep_for(300ms);  // several retries
  EXPECT_EQ(downs, 1);
  // The session's start and the note are both still queued after the failed tries.
  EXPECT_EQ(writer->waiting(), 2u);
  EXPECT_FALSE(writer->flush(10ms));
  // Destroyed with two writes still waiting: a destructor that waited for them to succeed would
  // hang here.
  writer.reset();
}

// Closing while the file is held by another program: what waits is kept in the outbox and
// written, once, when the bench starts again.
TEST_F(Writer, WhatWaitsAtClosingIsWrittenAtTheNextStart) {
  const std::int64_t car = addCar("1AB 2345");
  const std::string outbox = dir + "/data/historie.outbox";
  store.reset();  // only the holder has the file open
  {
    HistoryHolder holder(where.file);
    ASSERT_TRUE(holder.holding());
    startWriter(outbox);
    writer->startSession("2026-12-16T10:00:00Z", "/dev/ttyUSB0", "Petr");
    writer->fileUnder(car);
    for (const char* text : {"a", "b", "c"}) writer->record(note(text));
    writer->endSession("2026-12-16T11:00:00Z");
    EXPECT_FALSE(writer->flush(200ms));
    EXPECT_TRUE(writer->keepsWhatWaits());
    writer.reset();  // closed with the history still held
  }
  EXPECT_GT(fs::file_size(outbox), 0u);
  store.reset();
  startWriter(outbox);  // the next start
  writer->startSession("2026-12-17T08:00:00Z", "/dev/ttyUSB0", "Petr");
  writer->fileUnder(car);
  writer->record(note("d"));
  ASSERT_TRUE(writer->flush(60s));
  EXPECT_EQ(fs::file_size(outbox), 0u);  // all written
  store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// An outbox a crash left: its last line cut short, a record the database refuses (a vehicle it
// does not have), a file beside it that is not an outbox. Nothing of it holds the rest back.
TEST_F(Writer, WhatACrashLeftInTheOutboxHoldsNothingBack) {
  const std::int64_t car = addCar("1AB 2345");
  store.reset();
  const std::string outbox = dir + "/data/historie.outbox";
  OutboxRecord start, refused;
  start.kind = OutboxRecord::Kind::Start, start.id = start.sessionUid = "s-old";
  start.event.time = "2026-12-16T09:00:00Z";
  refused.kind = OutboxRecord::Kind::File, refused.id = "f-old", refused.sessionUid = "s-old";
  refused.vehicleId = 999;
  std::ofstream(outbox, std::ios::binary) << outboxRecordLine(start) << outboxRecordLine(refused) << "R\t33";
  std::ofstream(outbox + ".bak") << "the technician's own";
  startWriter(outbox);
  writer->startSession("2026-12-16T10:00:00Z", "", "");
  writer->fileUnder(car);
  writer->record(note("a"));
  ASSERT_TRUE(writer->flush(60s)) << problem;
  writer.reset();
  store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a"}));
  EXPECT_EQ(readOutbox(contents(outbox + ".refused")).size(), 1u);  // kept, not lost
  EXPECT_EQ(contents(outbox + ".bak"), "the technician's own");
  EXPECT_EQ(fs::file_size(outbox), 0u);
}

// The server stops mid-session and comes back: every event once, in order; told once each way.
class WriterOnServer : public Writer {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server("start"));
    std::string url, problemText;
    std::getline(std::ifstream(dir + "/pg/url"), url);
    const auto at = parseDatabaseLocation(url, problemText);
    ASSERT_TRUE(at) << problemText;
    where = *at;
  }
  void TearDown() override {
    writer.reset();
    store.reset();
    server("stop");  // before the test's folder, which holds the server's state, goes
    Writer::TearDown();
  }
  bool server(const std::string& action) {
    return std::system(
               (std::string(DRAVO_PG_SCRIPT) + " " + action + " " + dir + "/pg >/dev/null").c_str()) == 0;
  }
};

TEST_F(WriterOnServer, AServerGoneMidSessionLosesNothingAndWritesNothingTwice) {
  const std::int64_t car = addCar("1AB 2345");
  // Drops the test's own connection before the server is paused; a new one is opened at the end to
  // read the result.
  store.reset();
  startWriter();
  writer->startSession("2026-12-16T10:00:00Z", "", "");
  writer->fileUnder(car);
  for (const char* text : {"a", "b"}) writer->record(note(text));
  ASSERT_TRUE(writer->flush(60s));
  ASSERT_TRUE(server("pause"));
  for (const char* text : {"c", "d"}) writer->record(note(text));
  // Waiting here places e after the writer has noticed the loss, while c and d were recorded
  // before it was reported. The note f follows the return, so each stage of the outage has an
  // event.
  ASSERT_TRUE(waitFor([&] { return downs == 1; }));
  writer->record(note("e"));
  ASSERT_TRUE(server("resume"));
  ASSERT_TRUE(waitFor([&] { return backs == 1; }));
  writer->record(note("f"));
  ASSERT_TRUE(writer->flush(60s));
  store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  EXPECT_EQ(downs, 1);
}

// A reading connection made before the server restarted no longer answers: the window opens a
// new one (VehicleHistory::store) instead of listing nothing until the program starts again.
TEST_F(WriterOnServer, AConnectionFromBeforeARestartSaysItNoLongerAnswers) {
  addCar("1AB 2345");
  ASSERT_TRUE(store->answers());
  ASSERT_TRUE(server("pause"));
  ASSERT_TRUE(server("resume"));
  EXPECT_FALSE(store->answers());
  store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->answers());
  EXPECT_EQ(store->vehicles().size(), 1u);
}

// A server restarted while the bench was idle: the first write finds the old connection dead
// and goes on a new one at once, so nothing waits and nothing is told.
TEST_F(WriterOnServer, AServerRestartedIsWrittenToAtOnce) {
  const std::int64_t car = addCar("1AB 2345");
  store.reset();
  startWriter();
  writer->startSession("2026-12-16T10:00:00Z", "", "");
  writer->fileUnder(car);
  writer->record(note("a"));
  ASSERT_TRUE(writer->flush(60s));
  ASSERT_TRUE(server("pause"));
  ASSERT_TRUE(server("resume"));
  writer->record(note("b"));
  writer->endSession("2026-12-16T11:00:00Z");
  EXPECT_TRUE(writer->flush(3s));
  EXPECT_EQ(downs, 0);
  store = HistoryStore::open(where).store;
  ASSERT_TRUE(store);
  EXPECT_EQ(notes(car), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace dravo::testing
