// A bench's session written to the history on a thread of its own: the window never waits
// for the database. Writes go in the order made; one that fails waits, with all behind it,
// and is tried again (every RETRY), so that a locked file or a server gone for a while loses
// nothing. Each session and event carries a name of its own, so that one written again after
// an answer that never came is kept once.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/history/database_location.h"
#include "core/history/history_records.h"

namespace dravo {

class HistoryStore;

class HistoryWriter {
 public:
  // Called on the writer's thread: the caller hands them on to its own.
  struct Reports {
    std::function<void(const std::string&)> down;    // once, until it is back
    std::function<void()> back;                      // all that waited is written
    std::function<void(const std::string&)> notice;  // a damaged file was moved aside
  };
  HistoryWriter(DatabaseLocation where, Reports reports,
                std::chrono::milliseconds retry = std::chrono::seconds(5));
  ~HistoryWriter();  // what is still waiting is given up: see waiting()
  HistoryWriter(const HistoryWriter&) = delete;
  HistoryWriter& operator=(const HistoryWriter&) = delete;

  void startSession(const std::string& started, const std::string& port, const std::string& technician);
  void record(HistoryEvent event);         // under the session started last; its time as given
  void fileUnder(std::int64_t vehicleId);  // the session so far and from now on
  void endSession(const std::string& ended);
  // Waits until nothing is waiting, or the database is down, or WAIT has passed.
  bool flush(std::chrono::milliseconds wait);
  std::size_t waiting() const;

 private:
  struct Job {
    enum class Kind { Start, Event, File, End } kind;
    HistoryEvent event;  // Start and End: their time and name (uid) only
    std::int64_t vehicleId = 0;
    std::string port, technician;
  };
  void put(Job job);
  void run();
  void settle(bool written, std::unique_lock<std::mutex>& lock);
  bool perform(Job& job);
  bool ensureOpen();

  const DatabaseLocation where_;
  const Reports reports_;
  const std::chrono::milliseconds retry_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, settled_;
  std::deque<Job> jobs_;
  bool down_ = false, toldDown_ = false, stopping_ = false, busy_ = false;
  // The writer's thread only.
  std::unique_ptr<HistoryStore> store_;
  std::optional<std::int64_t> sessionId_;
  std::string problem_;
  std::thread thread_;  // last: starts once the rest is made
};

}  // namespace dravo
