// A bench's session written to the history on a thread of its own: the window never waits
// for the database. Writes go in the order made; one that fails waits, with all behind it,
// and is tried again, so that a locked file or a server gone for a while loses nothing: the
// first failure is tried again at once on a new connection, then after 1 s, 2 s, 4 s ... up
// to RETRY. With an outbox file, every record is in it before it goes to the database and
// leaves it only once the database holds it: what a crash, a power cut or closing while the
// server is away leaves there is written first at the next start. Each session and record
// carries a name of its own, so that one written again after an answer that never came is
// kept once.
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
#include <thread>

#include "core/history/database_location.h"
#include "core/history/history_records.h"
#include "history/history_outbox.h"

namespace dravo {

class HistoryStore;

class HistoryWriter {
 public:
  // Called on the writer's thread: the caller hands them on to its own.
  struct Reports {
    std::function<void(const std::string&)> down;    // once, until it is back
    std::function<void()> back;                      // all that waited is written
    std::function<void(const std::string&)> notice;  // a damaged file was moved aside
    // A record the database refused, why, and the file it is kept in (empty: none).
    std::function<void(const std::string&, const std::string&)> setAside = {};
  };
  HistoryWriter(DatabaseLocation where, Reports reports,
                std::chrono::milliseconds retry = std::chrono::seconds(5), const std::string& outbox = {});
  ~HistoryWriter();  // what is still waiting stays in the outbox, or is given up: see waiting()
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  void startSession(const std::string& started, const std::string& port, const std::string& technician);
  void record(HistoryEvent event);         // under the session started last; its time as given
  void fileUnder(std::int64_t vehicleId);  // the session so far and from now on
  void endSession(const std::string& ended);
  // Waits until nothing is waiting, or the database is down, or WAIT has passed.
  bool flush(std::chrono::milliseconds wait);
  std::size_t waiting() const;
  bool keepsWhatWaits() const { return outbox_ && outbox_->open(); }  // in the outbox, for the next start

 private:
  using Job = OutboxRecord;
  void put(Job job);
  void run();
  void settle(bool written, std::unique_lock<std::mutex>& lock);
  bool perform(Job& job);
  std::optional<std::int64_t> sessionFor(const Job& job);
  void setAside(const Job& job);
  bool ensureOpen();
  std::chrono::milliseconds nextTry();

  const DatabaseLocation where_;
  const Reports reports_;
  const std::chrono::milliseconds retry_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::deque<Job> jobs_;
  std::unique_ptr<HistoryOutbox> outbox_;  // appended by the callers, under the mutex
  std::string sessionUid_;                 // the session started last
  bool down_ = false, toldDown_ = false, stopping_ = false, busy_ = false;
  // The writer's thread only.
  std::unique_ptr<HistoryStore> store_;
  std::map<std::string, std::int64_t> sessions_;  // by their names
  int failures_ = 0;                              // in a row
  std::string problem_;
  std::thread thread_;  // last: starts once the rest is made
};

}  // namespace dravo
