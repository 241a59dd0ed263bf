#include "history/database_open.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/history/history_messages.h"
#include "core/settings/system_errors.h"

namespace dravo {

namespace {
// Made before the driver opens it, so that it never exists with wider rights. A file that is
// there already is not opened here: closing a descriptor of it would drop the locks that this
// program's other connections hold on it, and another program would take the history for
// unused and remove its write-ahead log.
std::string makePrivateFile(const std::string& file) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST ? std::string() : systemErrorText(errno);
  ::fchmod(fd, 0600);
  ::close(fd);
  return {};
}

// SQLite's primary result codes that say what keeps the history from being read.
constexpr int SqliteBusy = 5, SqliteLocked = 6, SqliteReadOnly = 8, SqliteIoError = 10, SqliteCorrupt = 11,
              SqliteFull = 13, SqliteNotADatabase = 26;

// SQLite's codes are numbers of up to four digits; PostgreSQL's SQLSTATEs are five characters.
int sqliteCode(const QSqlError& error) {
  const QString code = error.nativeErrorCode();
  return code.size() == 5 ? -1 : code.toInt() & 0xFF;
}

// The server's or the driver's own words on one line: the client library's run over several,
// and the driver adds its own vaguer sentence ("Unable to connect").
std::string oneLine(const QSqlError& error) {
  const QString said = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
      .replaceInStrings(QRegularExpression(QStringLiteral("^\\s+|\\s+$")), QString())
      .join(QLatin1Char(' '))
      .toStdString();
}

}  // namespace

// Why the history cannot be used now, in the technician's words; the file is left as it is.
std::string historyErrorText(const QSqlError& error) {
  switch (sqliteCode(error)) {
    case SqliteBusy:
    case SqliteLocked: return message(HistoryMsg::Busy);
    case SqliteReadOnly: return message(HistoryMsg::ReadOnly);
    case SqliteIoError: return message(HistoryMsg::IoError);
    case SqliteFull: return message(HistoryMsg::DiskFull);
  }
  return oneLine(error);
}

bool refusedByTheDatabase(const QSqlError& error) {
  constexpr int SqliteConstraint = 19;
  // PostgreSQL's SQLSTATE class 23: integrity constraint violation.
  const QString code = error.nativeErrorCode();
  return sqliteCode(error) == SqliteConstraint || (code.size() == 5 && code.startsWith(QLatin1String("23")));
}

namespace {
enum class Soundness { Sound, Damaged, CannotTell };

// Only a file that is not a database, or one SQLite finds corrupt, is damaged: busy, full,
// read-only and I/O errors say nothing of the file.
Soundness soundness(QSqlDatabase& db, std::string& why) {
  QSqlQuery check(db);
  if (check.exec(QStringLiteral("PRAGMA quick_check")) && check.next())
    return check.value(0).toString() == QLatin1String("ok") ? Soundness::Sound : Soundness::Damaged;
  const int code = sqliteCode(check.lastError());
  if (code == SqliteCorrupt || code == SqliteNotADatabase) return Soundness::Damaged;
  why = historyErrorText(check.lastError());
  return Soundness::CannotTell;
}

std::string openFile(QSqlDatabase& db, const std::string& file) {
  if (const std::string why = makePrivateFile(file); !why.empty()) return why;
  db.setDatabaseName(QString::fromStdString(file));
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000"));
  if (!db.open()) return historyErrorText(db.lastError());
  return {};
}

ino_t inodeOf(const std::string& file) {
  struct stat st {};
  return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The damaged file and its journal go aside under a name of their own; empty when they cannot,
// WHY saying so. DAMAGED is the file found damaged: when another program has moved it aside and
// begun a new history meanwhile, that one is left alone (MOVED false).
// Programs that found the file damaged at once move it one at a time: the folder is locked
// for the look and the move, so that none moves aside what another began meanwhile.
class FolderLock {
 public:
  explicit FolderLock(const std::string& file)
      : fd_(::open(std::filesystem::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_;
};

std::atomic<int> movedAside{0};  // this program's own, for names of their own

std::string moveAside(const std::string& file, ino_t damaged, bool& moved, std::string& why) {
  moved = false;
  const FolderLock lock(file);
  if (inodeOf(file) != damaged) return file;  // moved by another program already
  const std::string aside =
      file + ".poskozeny-" +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")).toStdString() + "-" +
      std::to_string(::getpid()) + "-" + std::to_string(++movedAside);
  if (::rename(file.c_str(), aside.c_str()) != 0) return why = systemErrorText(errno), std::string();
  for (const char* part : {"-wal", "-shm"}) ::rename((file + part).c_str(), (aside + part).c_str());
  moved = true;
  return aside;
}
}  // namespace

std::string openSqliteFile(const QString& connection, const std::string& file, std::string& notice) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  if (!db.isValid()) return db.lastError().text().toStdString();
  // The file the connection has: the same before and after it opened, or opened again.
  ino_t opened = 0;
  for (int tries = 0; tries < 10; ++tries) {
    const ino_t before = inodeOf(file);
    if (std::string why = openFile(db, file); !why.empty()) return why;
    if ((opened = inodeOf(file)) == before) break;
    db.close();
  }
  std::string why;
  switch (soundness(db, why)) {
    case Soundness::Sound: break;
    case Soundness::CannotTell: return why;
    case Soundness::Damaged: {
      db.close();
      bool moved = false;
      const std::string aside = moveAside(file, opened, moved, why);
      if (aside.empty()) return message(HistoryMsg::DamagedStays, {file, why});
      if (moved) notice = message(HistoryMsg::Damaged, {file, aside});
      if (std::string again = openFile(db, file); !again.empty()) return again;
    }
  }
  QSqlQuery pragma(db);
  for (const char* p : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON"})
    if (!pragma.exec(QString::fromLatin1(p))) return historyErrorText(pragma.lastError());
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
  if (!db.open()) return oneLine(db.lastError());
  // The server's notices ("relation ... already exists, skipping") are not the technician's;
  // a statement the server does not finish in time is given up.
  QSqlQuery session(db);
  for (const char* set : {"SET client_min_messages TO warning", "SET statement_timeout TO 10000"})
    if (!session.exec(QString::fromLatin1(set))) return oneLine(session.lastError());
  return {};
}

}  // namespace dravo
