// The bench's questions to the history, asked of the history reader and answered in the
// bench's thread: the vehicles at the bench's unit, a vehicle by its plate, a vehicle's events
// (this bench's own that wait included). The first opening's trouble is told; a question or a
// write that has waited for the database for seconds is told, once, and the bench goes on.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/history/history_records.h"
#include "history/bench_session.h"
#include "history/history_reader.h"

namespace dravo {

class HistoryReads : public QObject {
 public:
  HistoryReads(Teller tell, BenchSession& session) : tell_(std::move(tell)), session_(session) {}
  // DATAFOLDER: the *.cfg files' folder, whose absence is told already by whoever needs it.
  void open(const DatabaseLocation& where, const std::string& dataFolder);
  void close() { stallWatch_.stop(); }
  // Waits until every question asked is answered (the answers still to be delivered), or WAIT.
  bool settle(std::chrono::milliseconds wait) { return !reader_ || reader_->idleWithin(wait); }
  HistoryReader* reader() const { return reader_.get(); }  // null without a history

  using Events = std::optional<std::vector<HistoryEvent>>;  // none: the history could not be read
  void eventsOf(std::int64_t vehicleId, std::function<void(Events)> found);
  // The vehicles whose unit last held IMAGE; none found when the history cannot be read.
  void vehiclesHolding(std::span<const std::uint8_t, BlockLength> block,
                       std::function<void(const std::vector<Vehicle>&)> found);
  using Named = std::optional<std::optional<Vehicle>>;  // none: the history could not be read
  void vehicleNamed(const std::string& plate, std::function<void(Named)> found);

 private:
  void opened(const std::string& problem, const std::string& notice);
  void watchStalls();

  Teller tell_;
  BenchSession& session_;
  std::optional<DatabaseLocation> where_;
  std::string dataFolder_;
  std::unique_ptr<HistoryReader> reader_;
  QTimer stallWatch_;
  bool toldStalled_ = false;
};

}  // namespace dravo
