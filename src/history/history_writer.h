// A bench's session written to the history on a thread of its own: the window never waits
// for the database. With an outbox file, every record is in it before it goes to the
// database and leaves it only once the database holds it: what a crash, a power cut or
// closing while the server is away leaves there is written first at the next start. Each
// session and record carries a name of its own, so that one written again after an answer
// that never came is kept once. The order, the retries and the outbox: WriterQueue.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "history/database_thread.h"
#include "history/writer_queue.h"

namespace dravo {

class HistoryWriter {
 public:
  using Reports = WriterReports;
  HistoryWriter(DatabaseLocation where, Reports reports,
                std::chrono::milliseconds retry = std::chrono::seconds(5), const std::string& outbox = {});
  // What is still waiting stays in the outbox, or is given up: see waiting(). A thread held by
  // a server that does not answer is waited for a second at most.
  ~HistoryWriter();
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  void startSession(const std::string& started, const std::string& port, const std::string& technician);
  void record(HistoryEvent event);           // under the session started last; its time as given
  void fileUnder(std::int64_t vehicleId);    // the session so far and from now on
  void fileUnder(const std::string& plate);  // the vehicle of this plate, when it is written
  void endSession(const std::string& ended);
  // Waits until nothing is waiting, or the database is down, or WAIT has passed.
  bool flush(std::chrono::milliseconds wait) { return queue_->flush(wait); }
  std::size_t waiting() const { return queue_->waiting(); }
  std::chrono::milliseconds stalledFor() const { return queue_->stalledFor(); }
  // Waits as flush() does, from any thread, for as long as the writer's work lasts.
  std::function<bool(std::chrono::milliseconds)> flusher() const {
    return [queue = queue_](std::chrono::milliseconds wait) { return queue->flush(wait); };
  }
  bool keepsWhatWaits() const { return queue_->keepsWhatWaits(); }  // in the outbox, for the next start

 private:
  std::shared_ptr<WriterQueue> queue_;
  DatabaseThread thread_;  // last: starts once the queue is made
};

}  // namespace dravo
