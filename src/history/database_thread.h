// A thread that talks to the history's database. A server that stops answering (stopped, or
// behind a dropped network) can hold a call on it for as long as it is away, and no client
// time limit frees it; the program never waits for that at its end. end() waits a moment and
// then leaves the thread to finish alone: all it uses must be its own (held by its work), and
// what it had not written is in the outbox already.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace dravo {

class DatabaseThread {
 public:
  explicit DatabaseThread(std::function<void()> work);
  ~DatabaseThread() { end(std::chrono::seconds(2)); }
  DatabaseThread(const DatabaseThread&) = delete;
  DatabaseThread& operator=(const DatabaseThread&) = delete;

  // After its work was asked to stop: true when it ended within WAIT, false when it was left.
  bool end(std::chrono::milliseconds wait);
  // Threads left held by a database: the program then ends without running its destructors,
  // which would take the database driver from under them.
  static int leftBehind();

 private:
  std::future<void> ended_;
  std::thread thread_;
};

}  // namespace dravo
