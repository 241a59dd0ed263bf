#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <set>

#include "core/history/history_messages.h"
#include "history/history_store.h"
#include "history/sql_values.h"

namespace dravo {

using sql::q;

// Each plate in its one form, where no other vehicle has that form already (such a one stays as
// it was typed, found so still).
bool HistoryMigration::platesInOneForm(QSqlQuery& query) {
  if (!query.exec(QStringLiteral("SELECT id, plate FROM vehicles ORDER BY id"))) return s_.failed(query);
  std::vector<std::pair<qlonglong, std::string>> plates;
  while (query.next())
    plates.emplace_back(query.value(0).toLongLong(), query.value(1).toString().toStdString());
  std::set<std::string> taken;
  for (const auto& [id, plate] : plates)
    if (plateKey(plate) == plate) taken.insert(plate);
  for (const auto& [id, plate] : plates) {
    const std::string key = plateKey(plate);
    if (key == plate || key.empty() || !taken.insert(key).second) continue;
    query.prepare(QStringLiteral("UPDATE vehicles SET plate = ? WHERE id = ?"));
    query.addBindValue(q(key));
    query.addBindValue(id);
    if (!query.exec()) return s_.failed(query);
  }
  return true;
}

// Several benches may open a new server at once: PostgreSQL takes them in turn by a lock
// held for the transaction, SQLite by its own write lock.
bool HistoryMigration::apply(const Migration& migration) {
  return s_.write([&](QSqlQuery& query) {
    if (s_.dialect_ == SqlDialect::Postgres &&
        !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(4242)")))
      return s_.failed(query);
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next())
      return s_.failed(query);
    if (query.value(0).toInt() >= migration.version) return true;  // another bench was first
    for (const std::string& statement : migration.statements)
      if (!query.exec(q(forDialect(statement, s_.dialect_)))) return s_.failed(query);
    if (migration.platesInOneForm && !platesInOneForm(query)) return false;
    query.prepare(QStringLiteral("UPDATE schema_version SET version = ?"));
    query.addBindValue(migration.version);
    return query.exec() || s_.failed(query);
  });
}

bool HistoryMigration::run() {
  const bool made = s_.write([&](QSqlQuery& query) {
    if (s_.dialect_ == SqlDialect::Postgres &&
        !query.exec(QStringLiteral("SELECT pg_advisory_xact_lock(4242)")))
      return s_.failed(query);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")))
      return s_.failed(query);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM schema_version")) || !query.next())
      return s_.failed(query);
    return query.value(0).toInt() > 0 ||
           query.exec(QStringLiteral("INSERT INTO schema_version VALUES (0)")) || s_.failed(query);
  });
  if (!made) return false;
  if (const int found = s_.schemaVersion(); found > latestSchemaVersion()) {
    s_.lastError_ =
        message(HistoryMsg::NewerSchema, {std::to_string(found), std::to_string(latestSchemaVersion())});
    return false;
  }
  for (const Migration& migration : migrations())
    if (!apply(migration)) return false;
  return true;
}

}  // namespace dravo
