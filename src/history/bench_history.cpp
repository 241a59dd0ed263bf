#include "history/bench_history.h"

#include "core/history/history_messages.h"

namespace dravo {

BenchHistory::BenchHistory(Bench bench)
    : session_({std::move(bench.port), std::move(bench.technician),
                [this](const std::string& text, Telling how, int forMs) { tell(text, how, forMs); }}),
      reads_([this](const std::string& text, Telling how, int forMs) { tell(text, how, forMs); }, session_) {}

BenchHistory::~BenchHistory() = default;

bool BenchHistory::open(const std::string& given, const std::string& dataFolder) {
  dataFolder_ = dataFolder;
  std::string problem;
  where_ = given.empty() ? std::optional(defaultHistory(dataFolder)) : parseDatabaseLocation(given, problem);
  if (!where_) {
    tell(message(HistoryMsg::BadLocation, {withoutPassword(given), problem}), Telling::Failure, 0);
    return false;
  }
  reads_.open(*where_, dataFolder);
  return true;
}

void BenchHistory::beginSession() {
  if (where_) session_.start(*where_, dataFolder_);
}

void BenchHistory::close() {
  reads_.close();
  session_.close();
}

void BenchHistory::record(HistoryEvent event) {
  emit recorded(event);
  session_.record(std::move(event));
}

// The identity rule says who gave the block: another unit begins a session of its own, with
// no vehicle until one is known; the same unit keeps its vehicle, unless after a gap its
// settings are held by the units of several vehicles and nothing else tells them apart.
void BenchHistory::blockRead(const UnitBlockRead& read, const std::string& restorePoint) {
  if (!restorePoint.empty()) journal_.restorePointKept(restorePoint);  // a change's event names its file
  switch (read.identity.verdict) {
    case UnitVerdict::FirstSight: recognise(read.block); break;
    case UnitVerdict::Other:
      unitMayHaveChanged();  // a change waiting for its read-back stays the previous unit's
      leaveVehicle();
      recognise(read.block);
      break;
    case UnitVerdict::Same:
      if (read.purpose == BlockPurpose::Connection && !read.identity.witnessed) askIfTwins(read.block);
      break;
    case UnitVerdict::ChangedElsewhere: break;
  }
  for (HistoryEvent& e : journal_.blockRead(read.purpose, read.block)) record(std::move(e));
}

void BenchHistory::leaveVehicle() {
  session_.beginAnew();
  vehicle_.reset();
  changed(true);
}

// What was asked for the vehicle before has no say over the one now at the bench.
void BenchHistory::changed(bool unitLeft) {
  ++vehicleTurn_;
  emit vehicleChanged(unitLeft);
}

void BenchHistory::askIfTwins(std::span<const std::uint8_t, BlockLength> block) {
  if (!vehicle_) return;
  reads_.vehiclesHolding(block, [this, turn = vehicleTurn_](const std::vector<Vehicle>& found) {
    if (turn != vehicleTurn_ || found.size() < 2) return;  // asked for a vehicle since gone
    leaveVehicle();
    tell(message(HistoryMsg::UnitsIndistinct, {std::to_string(found.size())}), Telling::Notice, 20000);
    emit offered(found);
  });
}

// Exactly one vehicle whose unit last held this block is chosen; several are offered.
void BenchHistory::recognise(std::span<const std::uint8_t, BlockLength> block) {
  reads_.vehiclesHolding(block, [this, turn = vehicleTurn_](const std::vector<Vehicle>& found) {
    if (turn != vehicleTurn_) return;  // the vehicle at the bench changed meanwhile
    if (found.size() == 1) {
      choose(found[0]);
      emit recognised(found[0]);
    } else if (found.size() > 1) {
      emit offered(found);
    }
  });
}

void BenchHistory::changeStarted(UnitChange change, const std::string& detail) {
  if (auto e = journal_.changeStarted(change, detail)) record(std::move(*e));
}

void BenchHistory::unitMayHaveChanged() {
  for (HistoryEvent& e : journal_.unitMayHaveChanged()) record(std::move(e));
}

void BenchHistory::choose(const Vehicle& vehicle) {
  vehicle_ = vehicle;
  session_.fileUnder(vehicle.id);
  changed(false);
}

void BenchHistory::choose(const std::string& plate) {
  Vehicle named;
  named.plate = plate;
  vehicle_ = named;
  session_.fileUnder(plate);
  changed(false);
}

}  // namespace dravo
