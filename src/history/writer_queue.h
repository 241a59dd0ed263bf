// What the history writer has to write and the work of writing it, shared by the writer and
// its thread: the thread may outlive the writer while a server that stopped answering holds
// it (see DatabaseThread). Writes go in the order made; one that fails waits, with all behind
// it, and is tried again, so that a locked file or a server gone for a while loses nothing:
// the first failure is tried again at once on a new connection, then after 1 s, 2 s, 4 s ...
// up to RETRY.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/history/database_location.h"
#include "core/history/history_records.h"
#include "history/history_outbox.h"

namespace dravo {

class HistoryStore;

// Called on the writer's thread: the caller hands them on to its own.
struct WriterReports {
  std::function<void(const std::string&)> down;    // once, until it is back
  std::function<void()> back;                      // all that waited is written
  std::function<void(const std::string&)> notice;  // a damaged file was moved aside
  // A record the database refused, why, and the file it is kept in (empty: none).
  std::function<void(const std::string&, const std::string&)> setAside = {};
};

class WriterQueue {
 public:
  using Job = OutboxRecord;
  WriterQueue(DatabaseLocation where, WriterReports reports, std::chrono::milliseconds retry,
              const std::string& outbox);
  ~WriterQueue();

  void put(Job job);  // in the outbox first, under the session started last
  void run();         // the writer's thread, until stop()
  void stop();        // the write being made is the last; what waits stays in the outbox
  bool flush(std::chrono::milliseconds wait);
  std::size_t waiting() const;
  std::chrono::milliseconds stalledFor() const;  // how long the write being made has waited
  bool keepsWhatWaits() const {
    std::lock_guard lock(mutex_);
    return outbox_ && outbox_->open() && !outboxFailed_;
  }

 private:
  void settle(bool written, std::unique_lock<std::mutex>& lock);
  bool perform(Job& job);
  bool fileSession(std::int64_t session, const Job& job);
  std::optional<std::int64_t> sessionFor(const Job& job);
  void setAside(const Job& job);
  bool ensureOpen();
  std::chrono::milliseconds nextTry();

  const DatabaseLocation where_;
  const WriterReports reports_;
  const std::chrono::milliseconds retry_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::deque<Job> jobs_;
  std::shared_ptr<HistoryOutbox> outbox_;  // appended by the callers, under the mutex; closed at stop()
  std::string sessionUid_;                 // the session started last
  bool down_ = false, toldDown_ = false, stopping_ = false, busy_ = false, outboxFailed_ = false;
  std::chrono::steady_clock::time_point busySince_;
  // The writer's thread only.
  std::unique_ptr<HistoryStore> store_;
  std::map<std::string, std::int64_t> sessions_;  // by their names
  int failures_ = 0;                              // in a row
  std::string problem_;
};

}  // namespace dravo
