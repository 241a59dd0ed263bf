// The history's vehicles: added, edited, found by plate or by the unit's block, listed, and
// their customer forgotten.
#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

#include "core/history/history_messages.h"
#include "history/history_store.h"
#include "history/sql_values.h"

namespace dravo {

namespace {
using namespace sql;

// The callers add their own WHERE or ORDER BY after this, and vehicleFrom reads the columns by
// position, so the two must change together. The last column is the time of the vehicle's newest
// event, or empty text when it has none.
const char* const kVehicleSelect =
    "SELECT v.id, v.plate, v.vin, v.make, v.model, v.engine, v.year, v.note, v.customer, v.phone,"
    " COALESCE((SELECT MAX(e.time) FROM events e WHERE e.vehicle_id = v.id), '') FROM vehicles v";

Vehicle vehicleFrom(const QSqlQuery& r) {
  Vehicle v;
  v.id = r.value(0).toLongLong();
  v.plate = s(r.value(1)), v.vin = s(r.value(2)), v.make = s(r.value(3)), v.model = s(r.value(4));
  v.engine = s(r.value(5)), v.year = r.value(6).toInt(), v.note = s(r.value(7));
  v.customer = s(r.value(8)), v.phone = s(r.value(9)), v.lastSeen = s(r.value(10));
  return v;
}

// The vehicle's fields after its plate, in the order the statements bind them.
std::vector<QVariant> detailsOf(const Vehicle& v) {
  // This order matches the column lists in addVehicle and updateVehicle; the placeholders have no
  // names, so a value out of place would land in the wrong column.
  return {QVariant(q(v.vin)), QVariant(q(v.make)), QVariant(q(v.model)),    QVariant(q(v.engine)),
          QVariant(v.year),   QVariant(q(v.note)), QVariant(q(v.customer)), QVariant(q(v.phone))};
}
}  // namespace

std::optional<std::int64_t> HistoryStore::addVehicle(const Vehicle& v) {
  const QString plate = q(plateKey(v.plate));
  inputRefused_ = true;
  if (plate.isEmpty()) return lastError_ = message(HistoryMsg::PlateMissing), std::nullopt;
  if (vehicleId(plate.toStdString()))
    return lastError_ = message(HistoryMsg::PlateKnown, {plate.toStdString()}), std::nullopt;
  inputRefused_ = false;
  std::optional<std::int64_t> id;
  const bool written = write([&](QSqlQuery& query) {
    query.prepare(
        QStringLiteral("INSERT INTO vehicles (plate, vin, make, model, engine, year, note, customer, "
                       "phone, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    query.addBindValue(plate);
    for (const QVariant& value : detailsOf(v)) query.addBindValue(value);
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (!query.exec() || !query.next()) return failed(query);
    id = query.value(0).toLongLong();
    return true;
  });
  return written ? id : std::nullopt;
}

// By the plate's one form; a vehicle kept before plates had one, whose plate could not take it
// (another had it already), by the plate exactly as it was kept.
std::optional<std::int64_t> HistoryStore::vehicleId(const std::string& plate) {
  QSqlQuery query(db());
  query.prepare(QStringLiteral("SELECT id FROM vehicles WHERE plate IN (?, ?) ORDER BY plate = ? DESC"));
  for (const QString& form : {q(plateKey(plate)), q(plate), q(plate)}) query.addBindValue(form);
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toLongLong();
}

std::optional<Vehicle> HistoryStore::vehicle(const std::string& plate) {
  const std::optional<std::int64_t> id = vehicleId(plate);
  if (!id) return std::nullopt;
  QSqlQuery query(db());
  query.prepare(QString::fromLatin1(kVehicleSelect) + QStringLiteral(" WHERE v.id = ?"));
  query.addBindValue(qlonglong{*id});
  if (!query.exec()) return failed(query), std::nullopt;
  if (!query.next()) return std::nullopt;
  return vehicleFrom(query);
}

std::vector<Vehicle> HistoryStore::vehicles() {
  std::vector<Vehicle> all;
  QSqlQuery query(db());
  if (!query.exec(QString::fromLatin1(kVehicleSelect) + QStringLiteral(" ORDER BY v.plate")))
    return failed(query), all;
  while (query.next()) all.push_back(vehicleFrom(query));
  return all;
}

// The vehicle's row and its events stay; just the two customer fields are emptied. An unknown
// plate gives false before a transaction is begun.
bool HistoryStore::forgetCustomer(const std::string& plate) {
  const auto id = vehicleId(plate);
  if (!id) return false;
  return write([&](QSqlQuery& query) {
    query.prepare(QStringLiteral("UPDATE vehicles SET customer = '', phone = '' WHERE id = ?"));
    query.addBindValue(qlonglong{*id});
    return query.exec() || failed(query);
  });
}

// The plate stays: it is the vehicle's key, and what the history was kept under.
bool HistoryStore::updateVehicle(const Vehicle& v) {
  return write([&](QSqlQuery& query) {
    query.prepare(
        QStringLiteral("UPDATE vehicles SET vin = ?, make = ?, model = ?, engine = ?, year = ?, note = ?, "
                       "customer = ?, phone = ? WHERE id = ?"));
    for (const QVariant& value : detailsOf(v)) query.addBindValue(value);
    query.addBindValue(qlonglong{v.id});
    // An UPDATE that matches no row is no SQL error, so the count is checked: an id that is gone
    // makes the work fail and write() roll back.
    return (query.exec() && query.numRowsAffected() == 1) || failed(query);
  });
}

// The vehicles whose unit, when last seen, held exactly this block.
std::vector<Vehicle> HistoryStore::vehiclesLastHolding(std::span<const std::uint8_t, BlockLength> image) {
  std::vector<Vehicle> found;
  QSqlQuery query(db());
  // The inner SELECT takes the vehicle's newest event that has an image, the higher id winning at
  // equal times. With block A read first, then B, then a note without an image, the vehicle is
  // found for B and not for A.
  query.prepare(
      QString::fromLatin1(kVehicleSelect) +
      QStringLiteral(" WHERE (SELECT e.image FROM events e WHERE e.vehicle_id = v.id AND e.image <> ''"
                     " ORDER BY e.time DESC, e.id DESC LIMIT 1) = ? ORDER BY v.plate"));
  // Blocks are compared as text, so this must be spelled by the same imageHex that addEvent stores
  // them with.
  query.addBindValue(q(imageHex(image)));
  if (!query.exec()) return failed(query), found;
  while (query.next()) found.push_back(vehicleFrom(query));
  return found;
}

}  // namespace dravo
