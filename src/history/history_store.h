// The vehicles' history in a real database through Qt SQL: an SQLite file (QSQLITE, WAL, mode
// 0600: it holds customers' names and phones) or a PostgreSQL server (QPSQL) shared by a
// workshop's benches. Every write is one transaction. A store that fails says why in
// lastError(); the caller goes on without history.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/history/database_location.h"
#include "core/history/history_records.h"
#include "history/schema.h"

class QSqlDatabase;
class QSqlQuery;

namespace dravo {

class HistoryStore {
 public:
  struct Opened {
    std::unique_ptr<HistoryStore> store;  // null: PROBLEM says why
    std::string problem;
    std::string notice;  // a damaged file was moved aside and a new history begun
  };
  static Opened open(const DatabaseLocation& where);
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  int schemaVersion();
  bool answers();  // the connection still reaches the database
  const std::string& lastError() const { return lastError_; }
  // The last error was the request's (a plate missing or known already), not the database's.
  bool inputRefused() const { return inputRefused_; }
  // The last write was refused by the database itself (a constraint), not for want of it.
  bool refusedByDatabase() const { return refused_; }

  // Vehicles. A plate is kept and found in its one form (plateKey); it is the vehicle's key.
  std::optional<std::int64_t> addVehicle(const Vehicle& vehicle);  // none: lastError (a known plate, too)
  std::optional<Vehicle> vehicle(const std::string& plate);
  std::vector<Vehicle> vehicles();
  bool updateVehicle(const Vehicle& vehicle);  // by its id; the plate stays
  bool forgetCustomer(const std::string& plate);
  // The vehicles whose unit's block was IMAGE when it was last read: who is at the bench.
  std::vector<Vehicle> vehiclesLastHolding(
      std::span<const std::uint8_t, BlockLength> image);  // name and phone go; the technical history stays

  // Sessions at the bench and their events.
  std::optional<std::int64_t> startSession(std::optional<std::int64_t> vehicleId, const std::string& started,
                                           const std::string& port, const std::string& technician,
                                           const std::string& uid = {});
  bool endSession(std::int64_t sessionId, const std::string& ended);
  // The session's events so far, and those to come, are filed under the vehicle.
  bool fileSession(std::int64_t sessionId, std::int64_t vehicleId);
  std::optional<std::int64_t> addEvent(const HistoryEvent& event);
  std::vector<HistoryEvent> events(std::int64_t vehicleId, const std::string& since = {});

 private:
  friend class HistoryMigration;  // the schema is a concern of its own, in the store's transactions
  HistoryStore(QString connection, SqlDialect dialect);
  QSqlDatabase db() const;
  bool write(const std::function<bool(QSqlQuery&)>& work);  // one transaction
  bool failed(const QSqlQuery& query);
  std::optional<std::int64_t> vehicleId(const std::string& plate);

  QString connection_;
  SqlDialect dialect_;
  std::string lastError_;
  bool inputRefused_ = false, refused_ = false;
};

// The history brought to the latest schema, one migration at a time, in the store's own
// transactions: a new history made, an older one brought forward, a newer one left alone.
class HistoryMigration {
 public:
  explicit HistoryMigration(HistoryStore& store) : s_(store) {}
  bool run();  // false: the store's lastError says why

 private:
  bool apply(const Migration& migration);
  bool platesInOneForm(QSqlQuery& query);

  HistoryStore& s_;
};

}  // namespace dravo
