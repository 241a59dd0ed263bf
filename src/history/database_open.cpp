#include "history/database_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/settings/messages.h"
#include "core/settings/system_errors.h"

namespace dravo {

namespace {
// Made before the driver opens it, so that it never exists with wider rights.
std::string makePrivateFile(const std::string& file) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  // Without O_TRUNC an existing history keeps its contents. The mode given here applies to a new
  // file; the fchmod below sets it on one that was already there.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return systemErrorText(errno);
  ::fchmod(fd, 0600);
  ::close(fd);
  return {};
}

// A new file of zero bytes passes, since SQLite takes it for an empty database; a file of another
// format makes the query fail.
bool sound(QSqlDatabase& db) {
  QSqlQuery check(db);
  return check.exec(QStringLiteral("PRAGMA quick_check")) && check.next() &&
         check.value(0).toString() == QLatin1String("ok");
}

std::string openFile(QSqlDatabase& db, const std::string& file) {
  if (const std::string why = makePrivateFile(file); !why.empty()) return why;
  db.setDatabaseName(QString::fromStdString(file));
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
  if (!db.open()) return db.lastError().text().toStdString();
  return {};
}

// The damaged file and its journal go aside under one new name.
std::string moveAside(const std::string& file) {
  const std::string aside =
      file + ".poskozeny-" +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toStdString();
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) return {};
  // SQLite finds these two by the database's name, so left behind they would be taken for the new
  // file's own. One that does not exist just sets ec, which is not looked at.
  for (const char* part : {"-wal", "-shm"}) std::filesystem::rename(file + part, aside + part, ec);
  return aside;
}
}  // namespace

std::string openSqliteFile(const QString& connection, const std::string& file, std::string& notice) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  if (!db.isValid()) return db.lastError().text().toStdString();
  if (std::string why = openFile(db, file); !why.empty()) return why;
  if (!sound(db)) {
    db.close();
    const std::string aside = moveAside(file);
    if (aside.empty()) return message(Msg::HistoryDamaged, {file, "?"});
    notice = message(Msg::HistoryDamaged, {file, aside});
    if (std::string why = openFile(db, file); !why.empty()) return why;
  }
  QSqlQuery pragma(db);
  // SQLite keeps foreign_keys per connection, so it is set at each opening and not just for a new
  // file.
  for (const char* p : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON"})
    if (!pragma.exec(QString::fromLatin1(p))) return pragma.lastError().text().toStdString();
  return {};
}

std::string openPostgres(const QString& connection, const DatabaseLocation& where) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
  if (!db.isValid()) return db.lastError().text().toStdString();
  db.setHostName(QString::fromStdString(where.host));
  db.setPort(where.port);
  db.setUserName(QString::fromStdString(where.user));
  db.setDatabaseName(QString::fromStdString(where.database));
  db.setConnectOptions(QStringLiteral("connect_timeout=5"));
  if (!db.open()) return db.lastError().text().toStdString();
  return {};
}

}  // namespace dravo
