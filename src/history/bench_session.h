// The bench's session as the history writer writes it, on its own thread: begun when the
// history opens, begun anew for another unit, ended at closing. What the writer reports (the
// database down, back, a record it refused) is told in the bench's thread, in the program's
// words; the window or dravo-cli says it in its own way.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "history/history_writer.h"

namespace dravo {

// How a text of the history is meant for the technician: a failure after the event that found
// it (the window's box), the history's trouble or a passing notice (the window's status line),
// what could not be written at closing, kept for the next start or lost.
enum class Telling { Failure, Trouble, Notice, KeptAtClosing, LostAtClosing };
using Teller = std::function<void(const std::string& text, Telling how, int forMs)>;

class BenchSession : public QObject {
 public:
  struct Parts {
    std::function<std::string()> port;        // the device in use
    std::function<std::string()> technician;  // at the bench
    Teller tell;
  };
  explicit BenchSession(Parts parts) : p_(std::move(parts)) {}

  // What the database does not hold yet is kept in DATAFOLDER, beside the *.cfg files.
  void start(const DatabaseLocation& where, const std::string& dataFolder);
  void record(HistoryEvent event);  // its time now, when it has none
  void fileUnder(std::int64_t vehicleId);
  void fileUnder(const std::string& plate);  // a vehicle the database could not be asked for
  void beginAnew();                          // another unit at the bench: a session of its own
  void close();  // what could not be written is told: kept for the next start, or lost
  bool flush(int waitMs) { return !writer_ || writer_->flush(std::chrono::milliseconds(waitMs)); }
  // For another thread: waits until what this bench has to write is written, or WAIT passes.
  std::function<bool(std::chrono::milliseconds)> flusher() const;
  std::chrono::milliseconds stalledFor() const {
    return writer_ ? writer_->stalledFor() : decltype(stalledFor()){};
  }
  // The bench's first opening of the history is answered; its failure, told already, makes
  // the writer's own say nothing new. The writer's failures wait until then.
  void historyOpened(bool failureTold);
  static std::string now();

 private:
  void down(const std::string& why);
  void back();

  Parts p_;
  std::unique_ptr<HistoryWriter> writer_;
  bool toldUnavailable_ = false, opened_ = false;
  std::optional<std::string> heldDown_;  // the writer's failure before the first opening was answered
};

}  // namespace dravo
