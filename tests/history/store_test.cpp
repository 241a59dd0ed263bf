// One table of tests run against a real SQLite file and a real PostgreSQL server (started by
// the tests' PostgresStart fixture).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "history/history_store.h"
#include "support/folders.h"
#include "support/register_images.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;
// Puts the history store through one set of tests on both SQLite and PostgreSQL, then through
// further tests for the SQLite file alone. Store works out a database location in SetUp, its tests
// open the store there through open(), and TearDown closes the store before it drops the database
// and removes the folder. rawStatements works past the store on a Qt connection of its own, to
// create and drop server databases and to lay out an old schema. The PostgreSQL runs need the
// server's URL, and without it they fail in SetUp instead of being skipped.
enum class Backend { Sqlite, Postgres };

// The server's URL as the fixture wrote it; empty when no server runs.
std::string serverUrl() {
  // The variable holds the path of a file, and only that file's first line is read. An unset
  // variable and an unreadable file look the same to callers: an empty string.
  const char* file = std::getenv("DRAVO_TEST_PG_URL_FILE");
  std::string url;
  if (file) std::getline(std::ifstream(file), url);
  return url;
}

// Statements run past the store, in one database: to make a test's own database on the server
// (through the maintenance database), or to lay out an old schema.
bool rawStatements(const DatabaseLocation& where, const std::vector<std::string>& statements,
                   SqlDialect dialect = SqlDialect::Postgres) {
  // Turns false at the first failure, and the && below then skips the statements that are left. No
  // transaction is begun here, so what ran before the failure stays in the database.
  bool done = false;
  {
    // The connection lives in this inner block because removeDatabase needs every copy of it, and
    // every query on it, to be gone first. Its name is fixed, so two calls must not overlap.
    const bool sqlite = where.kind == DatabaseLocation::Kind::SqliteFile;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"),
                                                QStringLiteral("raw"));
    // Host, port and user are set for both kinds; the SQLite driver goes by the database name
    // alone, which is the file's path.
    db.setHostName(QString::fromStdString(where.host));
    db.setPort(where.port);
    db.setUserName(QString::fromStdString(where.user));
    db.setDatabaseName(QString::fromStdString(sqlite ? where.file : where.database));
    done = db.open();
    for (const std::string& statement : statements)
      done = done && QSqlQuery(db).exec(QString::fromStdString(forDialect(statement, dialect)));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("raw"));
  return done;
}

// Connects to the database named in the fixture's URL, since PostgreSQL refuses to drop the
// database a connection is using. Gives false when the URL does not parse, the connection fails or
// the statement fails.
bool serverStatement(const std::string& statement) {
  std::string problem;
  const auto admin = parseDatabaseLocation(serverUrl(), problem);
  return admin && rawStatements(*admin, {statement});
}

class Store : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    dir = freshFolder("dravo-history");
    if (GetParam() == Backend::Sqlite) {
      where = defaultHistory(dir + "/data");
      return;
    }
    std::string problem;
    const auto server = parseDatabaseLocation(serverUrl(), problem);
    // A fatal failure in SetUp makes googletest skip the test's body, though TearDown still runs.
    ASSERT_TRUE(server) << "the PostgresStart fixture wrote no URL: " << problem;
    // Counts the databases made by this process; with the process id it keeps tests running in
    // parallel apart. Process 4321 names its third database t4321_2. The leading letter is needed
    // because an unquoted PostgreSQL name cannot begin with a digit.
    static std::atomic<int> next{0};
    where = *server;
    where.database = "t" + std::to_string(::getpid()) + "_" + std::to_string(next++);
    ASSERT_TRUE(serverStatement("CREATE DATABASE " + where.database));
  }
  void TearDown() override {
    // The store goes first: PostgreSQL will not drop a database that still has connections. The
    // results of the drop and of the folder's removal are ignored, so a failed cleanup does not
    // fail the test.
    store.reset();
    if (GetParam() == Backend::Postgres) serverStatement("DROP DATABASE IF EXISTS " + where.database);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // The new store is opened before the assignment releases an earlier one, so a test that wants a
  // true reopening calls store.reset() first. The reference holds only until the store is replaced
  // or reset.
  HistoryStore& open() {
    HistoryStore::Opened opened = HistoryStore::open(where);
    EXPECT_TRUE(opened.store) << opened.problem;
    store = std::move(opened.store);
    return *store;
  }
  static Vehicle car(const std::string& plate, const std::string& customer = "Jan Novák") {
    Vehicle v;
    // The VIN is built from the plate, blank included, so each car gets its own: plate "1AB 2345"
    // gives "TMBJJ11U1AB 2345".
    v.plate = plate, v.vin = "TMBJJ11U" + plate, v.make = "Škoda", v.model = "Octavia", v.year = 2004;
    v.customer = customer, v.phone = "+420 601 234 567";
    return v;
  }
  static RegisterImage image(std::uint8_t fill) { return filledImage(fill); }

  std::string dir;
  DatabaseLocation where;
  std::unique_ptr<HistoryStore> store;
};

TEST_P(Store, ANewHistoryIsMadeAtTheLatestSchemaAndKeptAcrossOpenings) {
  EXPECT_EQ(open().schemaVersion(), latestSchemaVersion());
  ASSERT_TRUE(store->addVehicle(car("1AB 2345")));
  // Closes the first store, so that the next opening finds the database as a later run of the
  // program would.
  store.reset();
  EXPECT_EQ(open().schemaVersion(), latestSchemaVersion());  // migrations run once
  ASSERT_EQ(store->vehicles().size(), 1u);
}

TEST_P(Store, VehiclesAreAddedFoundListedAndTheirCustomerForgotten) {
  open();
  const auto first = store->addVehicle(car("1AB 2345"));
  ASSERT_TRUE(first) << store->lastError();
  ASSERT_TRUE(store->addVehicle(car("2CD 0001", "Eva Malá")));
  // The plate is the key, in one form: however it is typed, one car.
  for (const char* typed : {" 1AB 2345 ", "1ab 2345", "1AB  2345", "1AB\u200B2345"}) {
    EXPECT_FALSE(store->addVehicle(car(typed))) << typed;
    EXPECT_NE(store->lastError().find("1AB2345"), std::string::npos) << typed;
    EXPECT_TRUE(store->vehicle(typed)) << typed;
  }
  EXPECT_FALSE(store->addVehicle(car("  ")));
  const std::vector<Vehicle> all = store->vehicles();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].plate, "1AB2345");
  EXPECT_EQ(all[0].make, "Škoda");
  const auto found = store->vehicle("1AB 2345 ");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, *first);
  EXPECT_TRUE(store->forgetCustomer("1AB 2345"));
  EXPECT_EQ(store->vehicle("1AB 2345")->customer, "");
  EXPECT_EQ(store->vehicle("1AB 2345")->phone, "");
  EXPECT_EQ(store->vehicle("1AB 2345")->vin, "TMBJJ11U1AB 2345");  // the technical record stays
  EXPECT_FALSE(store->forgetCustomer("9ZZ 9999"));
}

// Events are kept under the session from the start and filed under the vehicle once it is
// chosen; they come back in time order with their images.
TEST_P(Store, ASessionsEventsAreFiledUnderItsVehicleInTimeOrder) {
  open();
  const auto vehicle = store->addVehicle(car("1AB 2345"));
  // The session starts without a vehicle, as when work begins before the technician has chosen
  // one.
  const auto session = store->startSession(std::nullopt, "2026-12-16T10:30:00Z", "/dev/ttyUSB0", "Petr");
  ASSERT_TRUE(vehicle && session) << store->lastError();
  HistoryEvent read{
      0, *session, std::nullopt, "2026-12-16T10:30:05Z", EventKind::Read, image(7), std::nullopt, "", ""};
  ASSERT_TRUE(store->addEvent(read));
  EXPECT_TRUE(store->events(*vehicle).empty());  // no vehicle chosen yet
  // Has to reach back to the read event stored above as well as cover the events still to come.
  // The events below carry no vehicle of their own and get it through the session.
  ASSERT_TRUE(store->fileSession(*session, *vehicle));
  HistoryEvent send{0,  *session, std::nullopt, "2026-12-16T10:32:00Z", EventKind::Send, image(9), image(7),
                    "", ""};
  ASSERT_TRUE(store->addEvent(send));
  // Written last but timed 10:31:00, between the read at 10:30:05 and the send at 10:32:00. It has
  // to come back at index 1, which order of writing would not give.
  HistoryEvent note{
      0, *session, std::nullopt, "2026-12-16T10:31:00Z", EventKind::Note, {}, {}, "sonda vyměněna", ""};
  ASSERT_TRUE(store->addEvent(note));
  const std::vector<HistoryEvent> events = store->events(*vehicle);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, EventKind::Read);
  EXPECT_EQ(events[1].detail, "sonda vyměněna");
  EXPECT_EQ(events[2].kind, EventKind::Send);
  EXPECT_EQ(events[2].image, image(9));
  EXPECT_EQ(events[2].before, image(7));
  EXPECT_FALSE(events[1].image);
  // The second argument is a lower bound on time: of 10:30:05, 10:31:00 and 10:32:00 only the last
  // is past 10:31:30.
  EXPECT_EQ(store->events(*vehicle, "2026-12-16T10:31:30Z").size(), 1u);
  // The latest event time counts, not the last one written, which was the note's 10:31:00.
  EXPECT_EQ(store->vehicle("1AB 2345")->lastSeen, "2026-12-16T10:32:00Z");
  EXPECT_TRUE(store->endSession(*session, "2026-12-16T11:00:00Z"));
}

// A history written by the first version is brought forward and keeps what it held.
TEST_P(Store, AHistoryOfTheFirstVersionIsBroughtForward) {
  const SqlDialect dialect = GetParam() == Backend::Sqlite ? SqlDialect::Sqlite : SqlDialect::Postgres;
  if (dialect == SqlDialect::Sqlite) fs::create_directories(dir + "/data");
  std::vector<std::string> first = migrations()[0].statements;
  first.insert(
      first.end(),
      {"CREATE TABLE schema_version (version INTEGER NOT NULL)", "INSERT INTO schema_version VALUES (1)",
       "INSERT INTO vehicles (plate, created) VALUES ('1AB 2345', '2025-01-01T00:00:00Z')",
       // Kept as typed before plates had one form: the second cannot take it, and stays.
       "INSERT INTO vehicles (plate, created) VALUES ('2cd 0001', '2025-01-01T00:00:00Z')",
       "INSERT INTO vehicles (plate, created) VALUES ('2CD0001', '2025-01-01T00:00:00Z')",
       "INSERT INTO vehicles (plate, created) VALUES ('3EF 0002', '2025-01-01T00:00:00Z')",
       "INSERT INTO sessions (vehicle_id, started) VALUES (1, '2025-01-01T00:00:00Z')",
       "INSERT INTO events (session_id, vehicle_id, time, kind) VALUES (1, 1, '2025-01-01T00:00:01Z', "
       "'read')"});
  ASSERT_TRUE(rawStatements(where, first, dialect));
  EXPECT_EQ(open().schemaVersion(), latestSchemaVersion());
  const auto v = store->vehicle("1AB 2345");
  ASSERT_TRUE(v);
  ASSERT_EQ(store->events(v->id).size(), 1u);
  const auto session = store->startSession(v->id, "2026-12-16T10:00:00Z", "", "", "bench-1");
  EXPECT_TRUE(session) << store->lastError();
  std::vector<std::string> plates;
  for (const Vehicle& each : store->vehicles()) plates.push_back(each.plate);
  EXPECT_EQ(plates, (std::vector<std::string>{"1AB2345", "2CD0001", "2cd 0001", "3EF0002"}));
  EXPECT_EQ(store->vehicle("2cd 0001")->id, 2);  // the plate exactly as kept
  EXPECT_EQ(store->vehicle("2CD 0001")->id, 3);  // otherwise the one in the plate's form
  EXPECT_EQ(store->vehicle("3ef 0002")->id, 4);
}

// A bench that writes again after its answer was lost (the server went away between the
// commit and the reply) gets the row it wrote, not a second one.
TEST_P(Store, WhatIsWrittenTwiceUnderOneNameIsKeptOnce) {
  open();
  const auto vehicle = store->addVehicle(car("1AB 2345"));
  const auto session = store->startSession(vehicle, "2026-12-16T10:00:00Z", "", "", "s-1");
  ASSERT_TRUE(session) << store->lastError();
  // The same name gives back the id of the first call, so a caller that repeats a write can go on
  // with it.
  EXPECT_EQ(store->startSession(vehicle, "2026-12-16T10:00:00Z", "", "", "s-1"), session);
  HistoryEvent note{0, *session, {}, "2026-12-16T10:00:01Z", EventKind::Note, {}, {}, "x", "e-1"};
  const auto first = store->addEvent(note);
  ASSERT_TRUE(first) << store->lastError();
  EXPECT_EQ(store->addEvent(note), first);
  note.uid.clear();  // without a name every write is a row of its own
  EXPECT_TRUE(store->addEvent(note));
  EXPECT_TRUE(store->addEvent(note));
  // One row for the note named e-1, though it was written twice, and two for the writes without a
  // name.
  EXPECT_EQ(store->events(*vehicle).size(), 3u);
}

// The unit at the bench is known by the block its vehicle's unit held when last read.
TEST_P(Store, AVehicleIsFoundByItsUnitsLastBlockAndEdited) {
  open();
  for (const char* plate : {"1AB 0001", "1AB 0002", "1AB 0003"}) ASSERT_TRUE(store->addVehicle(car(plate)));
  auto read = [this](const char* plate, const char* time, std::uint8_t fill) {
    const auto session = store->startSession(store->vehicle(plate)->id, time, "", "");
    ASSERT_TRUE(session &&
                store->addEvent({0, *session, {}, time, EventKind::Read, image(fill), {}, "", ""}));
  };
  read("1AB 0001", "2026-01-01T08:00:00Z", 5);
  read("1AB 0001", "2026-02-01T08:00:00Z", 6);  // changed since: no longer 5
  read("1AB 0002", "2026-01-01T08:00:00Z", 6);
  read("1AB 0003", "2026-01-01T08:00:00Z", 5);
  const auto holding6 = store->vehiclesLastHolding(image(6));
  ASSERT_EQ(holding6.size(), 2u);
  EXPECT_EQ(holding6[0].plate, "1AB0001");
  ASSERT_EQ(store->vehiclesLastHolding(image(5)).size(), 1u);
  EXPECT_EQ(store->vehiclesLastHolding(image(5))[0].plate, "1AB0003");
  EXPECT_TRUE(store->vehiclesLastHolding(image(9)).empty());
  Vehicle edited = *store->vehicle("1AB 0002");
  edited.customer = "Eva Malá", edited.year = 2011;
  ASSERT_TRUE(store->updateVehicle(edited)) << store->lastError();
  EXPECT_EQ(store->vehicle("1AB 0002")->customer, "Eva Malá");
  EXPECT_EQ(store->vehicle("1AB 0002")->year, 2011);
}

// Two benches write at once, each under its own vehicle: nothing is lost.
TEST_P(Store, TwoBenchesWritingAtOnceLoseNothing) {
  // Opened before the threads start, so the schema is already in place when both benches arrive.
  open();
  auto bench = [this](const std::string& plate, bool& ok) {
    // Each thread opens a store of its own, because a Qt database connection may be used only in
    // the thread that made it. An early return leaves ok false, which fails the test after the
    // join.
    HistoryStore::Opened opened = HistoryStore::open(where);
    if (!opened.store) return;
    HistoryStore& s = *opened.store;
    const auto vehicle = s.addVehicle(car(plate));
    const auto session = vehicle ? s.startSession(vehicle, "2026-12-16T10:00:00Z", plate, "") : std::nullopt;
    // Each stored event adds one, so a single refused write leaves the sum under 100.
    int written = 0;
    for (int i = 0; session && i < 100; ++i)
      written += s.addEvent({0,
                             *session,
                             std::nullopt,
                             "2026-12-16T10:00:00Z",
                             EventKind::Note,
                             {},
                             {},
                             std::to_string(i),
                             ""})
                     .has_value();
    ok = written == 100;
  };
  bool firstOk = false, secondOk = false;
  // std::thread copies its arguments; std::ref lets each bench set the caller's flag. The flags
  // are read only after both joins.
  std::thread a(bench, "1AB 0001", std::ref(firstOk)), b(bench, "1AB 0002", std::ref(secondOk));
  a.join(), b.join();
  EXPECT_TRUE(firstOk && secondOk);
  for (const char* plate : {"1AB 0001", "1AB 0002"})
    EXPECT_EQ(store->events(store->vehicle(plate)->id).size(), 100u);
}

// Runs every Store test once for each database and puts the database's name at the end of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, Store, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) {
                           return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

// A vehicle with nothing but a plate, enough for the SQLite tests below; Store's own car fills in
// more fields.
Vehicle car(const std::string& plate) {
  Vehicle v;
  v.plate = plate;
  return v;
}

// The SQLite file: private to its user, never written over when damaged, never opened by an
// older program than the one that wrote it.
class SqliteFile : public ::testing::Test {
 protected:
  std::string dir = freshFolder("dravo-history");
  // Must stay below dir, since members are initialised in order of declaration and this one is
  // built from it.
  DatabaseLocation where = defaultHistory(dir + "/data");
  // Runs after the test's body has ended and its local store has closed, so no open file is
  // removed.
  ~SqliteFile() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(SqliteFile, ItIsPrivateAndWritesAhead) {
  auto opened = HistoryStore::open(where);
  ASSERT_TRUE(opened.store) << opened.problem;
  struct stat st {};
  ASSERT_EQ(::stat(where.file.c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type; 0600 lets the owner read and write
  // and gives others nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_TRUE(opened.store->addVehicle(car("1AB 2345"))) << opened.store->lastError();
  // Looked for while the store is still open, because SQLite normally removes this file when the
  // last connection closes.
  EXPECT_TRUE(fs::exists(where.file + "-wal"));
}

TEST_F(SqliteFile, ADamagedFileIsMovedAsideAndANewHistoryBegun) {
  fs::create_directories(dir + "/data");
  // Sixteen-fold 256 bytes of x lack the header every SQLite database begins with. The temporary
  // stream closes at the end of the statement, so the whole content is on disk before the store
  // opens it.
  std::ofstream(where.file, std::ios::binary) << std::string(4096, 'x');
  auto opened = HistoryStore::open(where);
  ASSERT_TRUE(opened.store) << opened.problem;
  EXPECT_NE(opened.notice.find("poškozený"), std::string::npos) << opened.notice;
  int aside = 0;
  // Counts files whose name begins with this prefix, leaving out the new database and its
  // companions.
  for (const auto& e : fs::directory_iterator(dir + "/data"))
    if (e.path().filename().string().find("historie.sqlite.poskozeny-") == 0) {
      ++aside;
      EXPECT_EQ(fs::file_size(e.path()), 4096u);  // kept as it was
    }
  EXPECT_EQ(aside, 1);
  EXPECT_TRUE(opened.store->addVehicle(car("1AB 2345")));
}

TEST_F(SqliteFile, AHistoryFromANewerProgramIsNotTouched) {
  {
    auto opened = HistoryStore::open(where);
    ASSERT_TRUE(opened.store);
  }
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
    db.setDatabaseName(QString::fromStdString(where.file));
    ASSERT_TRUE(db.open());
    // Marks the file with a version above the program's latest, after the store that made it has
    // closed.
    ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 999")));
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("newer"));
  auto opened = HistoryStore::open(where);
  EXPECT_FALSE(opened.store);
  // The message has to name the version found. Unlike a damaged file, this one yields no store at
  // all.
  EXPECT_NE(opened.problem.find("999"), std::string::npos) << opened.problem;
}

}  // namespace
}  // namespace dravo::testing
