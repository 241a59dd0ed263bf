// The history's statements: migrations, sessions and events.
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/history_store.h"
#include "history/sql_values.h"

namespace dravo {

namespace {
using namespace sql;

// The row a bench wrote before under UID (its answer was lost): found, not written twice.
std::optional<std::int64_t> idOf(QSqlQuery& query, const char* table, const std::string& uid) {
  if (uid.empty()) return std::nullopt;
  // A table name cannot be bound as a value, so it goes into the text; the callers pass literals.
  query.prepare(QStringLiteral("SELECT id FROM %1 WHERE uid = ?").arg(QLatin1String(table)));
  query.addBindValue(q(uid));
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toLongLong();
}

// Reads by position: the column numbers follow the SELECT in events(), so the two must change
// together.
HistoryEvent eventFrom(const QSqlQuery& r) {
  HistoryEvent e;
  e.id = r.value(0).toLongLong(), e.sessionId = r.value(1).toLongLong();
  if (!r.value(2).isNull()) e.vehicleId = r.value(2).toLongLong();
  e.time = s(r.value(3));
  // A kind this program does not know becomes a Note, so the row still appears in the list.
  e.kind = eventKindNamed(s(r.value(4))).value_or(EventKind::Note);
  e.image = imageFromHex(s(r.value(5)));
  e.before = imageFromHex(s(r.value(6)));
  e.detail = s(r.value(7));
  return e;
}
}  // namespace

std::optional<std::int64_t> HistoryStore::startSession(std::optional<std::int64_t> vehicleId,
                                                       const std::string& started, const std::string& port,
                                                       const std::string& technician,
                                                       const std::string& uid) {
  std::optional<std::int64_t> id;
  const bool written = write([&](QSqlQuery& query) {
    // With DO NOTHING a repeated uid gives no row instead of an error. On PostgreSQL an error
    // would spoil the transaction, and the lookup by idOf that follows would fail too.
    query.prepare(
        QStringLiteral("INSERT INTO sessions (vehicle_id, started, port, technician, uid) VALUES "
                       "(?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING RETURNING id"));
    for (const QVariant& value : {idOrNull(vehicleId), QVariant(q(started)), QVariant(q(port)),
                                  QVariant(q(technician)), uidOrNull(uid)})
      query.addBindValue(value);
    if (!query.exec()) return failed(query);
    // A returned row carries the new session's id; without one, the id of the row written earlier
    // under this uid is looked up.
    id = query.next() ? std::optional<std::int64_t>(query.value(0).toLongLong())
                      : idOf(query, "sessions", uid);
    return id.has_value() || failed(query);
  });
  // The id is set before the commit, so it counts only if write() succeeded.
  return written ? id : std::nullopt;
}

bool HistoryStore::endSession(std::int64_t sessionId, const std::string& ended) {
  return write([&](QSqlQuery& query) {
    query.prepare(QStringLiteral("UPDATE sessions SET ended = ? WHERE id = ?"));
    query.addBindValue(q(ended));
    query.addBindValue(qlonglong{sessionId});
    return query.exec() || failed(query);
  });
}

bool HistoryStore::fileSession(std::int64_t sessionId, std::int64_t vehicleId) {
  // Both tables change in one transaction, so a failure between them cannot leave the session and
  // its events under different vehicles. Later events follow too, because addEvent copies the
  // vehicle from the session's row.
  return write([&](QSqlQuery& query) {
    for (const char* table :
         {"sessions SET vehicle_id = ? WHERE id = ?", "events SET vehicle_id = ? WHERE session_id = ?"}) {
      query.prepare(QStringLiteral("UPDATE ") + QString::fromLatin1(table));
      query.addBindValue(qlonglong{vehicleId});
      query.addBindValue(qlonglong{sessionId});
      if (!query.exec()) return failed(query);
    }
    return true;
  });
}

std::optional<std::int64_t> HistoryStore::addEvent(const HistoryEvent& e) {
  std::optional<std::int64_t> id;
  const bool written = write([&](QSqlQuery& query) {
    // The event takes its vehicle from its session's row, null while the session is not filed;
    // fileSession fills that in afterwards. This is why the session id is bound twice below.
    query.prepare(QStringLiteral(
        "INSERT INTO events (session_id, vehicle_id, time, kind, image, before_image, detail, uid) VALUES "
        "(?, (SELECT vehicle_id FROM sessions WHERE id = ?), ?, ?, ?, ?, ?, ?) ON CONFLICT (uid) DO NOTHING "
        "RETURNING id"));
    for (const QVariant& value :
         {QVariant(qlonglong{e.sessionId}), QVariant(qlonglong{e.sessionId}), QVariant(q(e.time)),
          QVariant(q(std::string(eventKindName(e.kind)))), QVariant(q(e.image ? imageHex(*e.image) : "")),
          QVariant(q(e.before ? imageHex(*e.before) : "")), QVariant(q(e.detail)), uidOrNull(e.uid)})
      query.addBindValue(value);
    if (!query.exec()) return failed(query);
    id = query.next() ? std::optional<std::int64_t>(query.value(0).toLongLong())
                      : idOf(query, "events", e.uid);
    return id.has_value() || failed(query);
  });
  return written ? id : std::nullopt;
}

std::vector<HistoryEvent> HistoryStore::events(std::int64_t vehicleId, const std::string& since) {
  std::vector<HistoryEvent> found;
  QSqlQuery query(db());
  query.prepare(
      QStringLiteral("SELECT id, session_id, vehicle_id, time, kind, image, before_image, detail FROM events "
                     "WHERE vehicle_id = ? AND time >= ? ORDER BY time, id"));
  query.addBindValue(qlonglong{vehicleId});
  query.addBindValue(q(since));
  // On failure the list is empty and lastError_ holds the reason, so an empty list alone does not
  // prove that the vehicle has no events.
  if (!query.exec()) return failed(query), found;
  while (query.next()) found.push_back(eventFrom(query));
  return found;
}

}  // namespace dravo
