#include "history/history_store.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <chrono>
#include <thread>

#include "core/history/history_messages.h"
#include "history/database_open.h"

namespace dravo {

namespace {
// SQLite's COMMIT as a statement of its own: the driver's commit() drops SQLite's code, which
// tells a full disk from a locked file. ERROR is set when it is not set already.
bool commit(QSqlDatabase& database, SqlDialect dialect, std::string& error) {
  if (dialect == SqlDialect::Postgres) {
    if (database.commit()) return true;
    if (error.empty()) error = historyErrorText(database.lastError());
    return false;
  }
  QSqlQuery commit(database);
  if (commit.exec(QStringLiteral("COMMIT"))) return true;
  if (error.empty()) error = historyErrorText(commit.lastError());
  return false;
}

QString newConnectionName() {
  // Qt replaces a connection added under a name in use, so two stores must not share one.
  static std::atomic<int> next{0};
  return QStringLiteral("dravo-history-%1").arg(next++);
}
}  // namespace

HistoryStore::HistoryStore(QString connection, SqlDialect dialect)
    : connection_(std::move(connection)), dialect_(dialect) {}

HistoryStore::~HistoryStore() {
  { QSqlDatabase::database(connection_, false).close(); }
  // Qt wants no QSqlDatabase object left for the name when it is removed; the block above ends the
  // temporary's life first.
  QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase HistoryStore::db() const { return QSqlDatabase::database(connection_, false); }

// The bench's reader and writer open a new file at the same moment, and a busy machine can
// stretch one's making of it past SQLite's busy time-out (switching the journal to WAL does
// not wait at all): a file that is only busy is tried again for a few seconds before it is
// said to be held.
HistoryStore::Opened HistoryStore::open(const DatabaseLocation& where) {
  const auto openOnce = [&where] {
    Opened opened;
    const QString name = newConnectionName();
    const bool sqlite = where.kind == DatabaseLocation::Kind::SqliteFile;
    std::unique_ptr<HistoryStore> store(
        new HistoryStore(name, sqlite ? SqlDialect::Sqlite : SqlDialect::Postgres));
    const std::string why =
        sqlite ? openSqliteFile(name, where.file, opened.notice) : openPostgres(name, where);
    if (!why.empty()) {
      opened.problem = message(HistoryMsg::CannotOpen, {where.shown(), why});
      return opened;
    }
    if (!HistoryMigration(*store).run()) {
      opened.problem = message(HistoryMsg::CannotOpen, {where.shown(), store->lastError()});
      return opened;
    }
    opened.store = std::move(store);
    return opened;
  };
  const std::string busy = message(HistoryMsg::Busy);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  Opened opened = openOnce();
  while (where.kind == DatabaseLocation::Kind::SqliteFile && !opened.store &&
         opened.problem.find(busy) != std::string::npos && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    opened = openOnce();
  }
  return opened;
}

bool HistoryStore::failed(const QSqlQuery& query) {
  lastError_ = historyErrorText(query.lastError());
  refused_ = refusedByTheDatabase(query.lastError());
  return false;
}

bool HistoryStore::write(const std::function<bool(QSqlQuery&)>& work) {
  lastError_.clear();
  refused_ = false;
  QSqlDatabase database = db();
  // SQLite's write lock taken at the start, where the busy time-out waits for it: a reading
  // transaction that wants to write later is refused at once when another program writes.
  if (dialect_ == SqlDialect::Sqlite) {
    QSqlQuery begin(database);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
      return lastError_ = historyErrorText(begin.lastError()), false;
  } else if (!database.transaction()) {
    return lastError_ = historyErrorText(database.lastError()), false;
  }
  QSqlQuery query(database);
  const bool done = work(query);
  query.finish();  // SQLite commits no transaction while a statement still holds rows
  if (done && commit(database, dialect_, lastError_)) return true;
  database.rollback();
  return false;
}

bool HistoryStore::answers() {
  QSqlQuery query(db());
  return query.exec(QStringLiteral("SELECT 1")) && query.next();
}

int HistoryStore::schemaVersion() {
  QSqlQuery query(db());
  if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next()) return 0;
  return query.value(0).toInt();
}

}  // namespace dravo
