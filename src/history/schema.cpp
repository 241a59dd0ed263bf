#include "history/schema.h"

namespace dravo {

namespace {
// %ID% is the key that numbers itself.
const Migration kMigrations[] = {
    {1,
     {"CREATE TABLE vehicles (id %ID%, plate TEXT NOT NULL UNIQUE, vin TEXT NOT NULL DEFAULT '',"
      " make TEXT NOT NULL DEFAULT '', model TEXT NOT NULL DEFAULT '', engine TEXT NOT NULL DEFAULT '',"
      " year INTEGER NOT NULL DEFAULT 0, note TEXT NOT NULL DEFAULT '', customer TEXT NOT NULL DEFAULT '',"
      " phone TEXT NOT NULL DEFAULT '', created TEXT NOT NULL)",
      "CREATE TABLE sessions (id %ID%, vehicle_id BIGINT REFERENCES vehicles(id), started TEXT NOT NULL,"
      " ended TEXT NOT NULL DEFAULT '', port TEXT NOT NULL DEFAULT '', technician TEXT NOT NULL DEFAULT '')",
      "CREATE TABLE events (id %ID%, session_id BIGINT NOT NULL REFERENCES sessions(id),"
      " vehicle_id BIGINT REFERENCES vehicles(id), time TEXT NOT NULL, kind TEXT NOT NULL,"
      " image TEXT NOT NULL DEFAULT '', before_image TEXT NOT NULL DEFAULT '', detail TEXT NOT NULL DEFAULT "
      "'')",
      "CREATE INDEX events_by_vehicle ON events (vehicle_id, time)",
      "CREATE INDEX events_by_session ON events (session_id)"}},
    // A bench names each session and event it writes, so that one written again after a lost
    // answer from the server is not kept twice.
    {2,
     {"ALTER TABLE sessions ADD COLUMN uid TEXT", "ALTER TABLE events ADD COLUMN uid TEXT",
      "CREATE UNIQUE INDEX sessions_by_uid ON sessions (uid)",
      "CREATE UNIQUE INDEX events_by_uid ON events (uid)"}},
    // Plates kept in one form: "1ab  2345" and "1AB 2345" were two vehicles.
    {3, {}, true},
};
}  // namespace

std::span<const Migration> migrations() { return kMigrations; }

// The last entry counts as the newest, so a new step belongs at the end with the highest number.
int latestSchemaVersion() { return kMigrations[std::size(kMigrations) - 1].version; }

std::string forDialect(const std::string& statement, SqlDialect dialect) {
  // SQLite allows AUTOINCREMENT only on a column typed exactly INTEGER PRIMARY KEY, hence two
  // spellings.
  const std::string id = dialect == SqlDialect::Sqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT"
                                                       : "BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY";
  std::string out = statement;
  // The search resumes at the replaced spot; it ends because neither key text contains %ID%
  // itself.
  for (std::size_t at = out.find("%ID%"); at != std::string::npos; at = out.find("%ID%", at))
    out.replace(at, 4, id);
  return out;
}

}  // namespace dravo
