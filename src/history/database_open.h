// Opening the history's database under a Qt SQL connection name. Each gives the reason it
// failed, or an empty string.
#pragma once

#include <QSqlError>
#include <QString>
#include <string>

#include "core/history/database_location.h"

namespace dravo {

// The SQLite file, made with mode 0600 when new, in WAL mode. A file that is not a sound
// database is never written over: it is moved aside (NOTICE says where) and a new one begun.
std::string openSqliteFile(const QString& connection, const std::string& file, std::string& notice);

// Why a statement failed, in the technician's words where SQLite says why (held by another
// program, disk full, read-only, I/O error); the driver's own text otherwise.
std::string historyErrorText(const QSqlError& error);
// The database refused the statement itself (a constraint): trying it again will not help.
bool refusedByTheDatabase(const QSqlError& error);

// The server, with the client library's own password lookup (PGPASSWORD, ~/.pgpass).
std::string openPostgres(const QString& connection, const DatabaseLocation& where);

}  // namespace dravo
