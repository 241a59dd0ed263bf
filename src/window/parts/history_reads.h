// The window's questions to the history, asked of the history reader and answered in the
// window's thread: the vehicles at the bench's unit, a vehicle's events (this bench's own that
// wait included). The first opening's trouble is told; a question or a write that has waited
// for the database for seconds is said in the status line, once, and the window goes on.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/history/history_records.h"
#include "history/history_reader.h"
#include "window/parts/bench_session.h"
#include "window/window_basics.h"

namespace dravo {

class HistoryReads : public QObject {
 public:
  HistoryReads(const WindowOptions& options, Notices& notices, BenchSession& session)
      : options_(options), notices_(notices), session_(session) {}
  void open(const DatabaseLocation& where);
  void close() { stallWatch_.stop(); }
  // Waits until every question asked is answered (the answers still to be delivered), or WAIT.
  bool settle(std::chrono::milliseconds wait) { return !reader_ || reader_->idleWithin(wait); }
  HistoryReader* reader() const { return reader_.get(); }  // null without a history

  using Events = std::optional<std::vector<HistoryEvent>>;  // none: the history could not be read
  void eventsOf(std::int64_t vehicleId, std::function<void(Events)> found);
  // The vehicles whose unit last held IMAGE; none found when the history cannot be read.
  void vehiclesHolding(std::span<const std::uint8_t, BlockLength> block,
                       std::function<void(const std::vector<Vehicle>&)> found);

 private:
  void opened(const std::string& problem, const std::string& notice);
  void watchStalls();

  const WindowOptions& options_;
  Notices& notices_;
  BenchSession& session_;
  std::optional<DatabaseLocation> where_;
  std::unique_ptr<HistoryReader> reader_;
  QTimer stallWatch_;
  bool toldStalled_ = false;
};

}  // namespace dravo
