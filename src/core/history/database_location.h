// Where the vehicles' history lives: an SQLite file (data/historie.sqlite by default) or a
// PostgreSQL server shared by a workshop's benches, given as --db postgresql://USER@HOST:PORT/DB.
// The password never appears here: the server's client library reads PGPASSWORD or ~/.pgpass.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravo {

struct DatabaseLocation {
  enum class Kind { SqliteFile, Postgres } kind = Kind::SqliteFile;
  std::string file;  // SqliteFile
  std::string user, host, database;
  int port = 5432;
  std::string shown() const;  // for messages: the file, or the URL
};

// The default: the SQLite file beside the *.cfg files.
DatabaseLocation defaultHistory(const std::string& dataFolder);

// The --db value judged: a postgresql:// URL (a password in it is refused), or else the path
// of an SQLite file. PROBLEM says why a value is refused.
std::optional<DatabaseLocation> parseDatabaseLocation(std::string_view value, std::string& problem);

// The bench's outbox for this database, in the data folder: historie.outbox for the default
// file beside the *.cfg files, historie-HASH.outbox for any other, so that records meant for
// one database never go into another.
std::string outboxFileFor(const DatabaseLocation& where, const std::string& dataFolder);

// The value as it may be shown: a password in a URL replaced by "***".
std::string withoutPassword(std::string_view value);

}  // namespace dravo
