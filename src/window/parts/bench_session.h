// The bench's session as the history writer writes it, on its own thread: begun when the
// history opens, begun anew for another unit, ended at closing. What the writer reports (the
// database down, back, a record it refused) is said in the window's thread.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "history/history_writer.h"
#include "window/window_basics.h"

namespace dravo {

// What closing has to tell: in a box, or on standard error when a signal closes the program
// and nobody may be there to click.
void tellAtClosing(Prompter& prompter, const QString& told, bool lost);

class BenchSession : public QObject {
 public:
  struct Parts {
    const WindowOptions& options;
    Prompter& prompter;
    Notices& notices;
    std::function<std::string()> port;  // the device in use
  };
  explicit BenchSession(Parts parts) : p_(std::move(parts)) {}

  void start(const DatabaseLocation& where);
  void record(HistoryEvent event);  // its time now, when it has none
  void fileUnder(std::int64_t vehicleId);
  void beginAnew();  // another unit at the bench: a session of its own
  void close();      // what could not be written is told: kept for the next start, or lost
  bool flush(int waitMs) { return !writer_ || writer_->flush(std::chrono::milliseconds(waitMs)); }
  // For another thread: waits until what this bench has to write is written, or WAIT passes.
  std::function<bool(std::chrono::milliseconds)> flusher() const;
  std::chrono::milliseconds stalledFor() const {
    return writer_ ? writer_->stalledFor() : decltype(stalledFor()){};
  }
  // The window's first opening of the history is answered; its failure, told by the window,
  // makes the writer's own say nothing new. The writer's failures wait until then.
  void historyOpened(bool failureTold);
  static std::string now();

 private:
  void down(const std::string& why);
  void back();

  Parts p_;
  std::unique_ptr<HistoryWriter> writer_;
  bool toldUnavailable_ = false, opened_ = false;
  std::optional<std::string> heldDown_;  // the writer's failure before the window's opening was answered
};

}  // namespace dravo
