/*
 * Runs the work on a std::thread and signals its end through a promise, because join() has no time
 * limit.
 */
#include "history/database_thread.h"

#include <atomic>

namespace dravo {

namespace {
std::atomic<int> held{0};
}

DatabaseThread::DatabaseThread(std::function<void()> work) {
  std::promise<void> done;
  ended_ = done.get_future();
  thread_ = std::thread([work = std::move(work), done = std::move(done)]() mutable {
    work();
    done.set_value();
  });
}

bool DatabaseThread::end(std::chrono::milliseconds wait) {
  // Joined or left already: the destructor's call after an earlier end() stops here.
  if (!thread_.joinable()) return true;
  if (ended_.wait_for(wait) == std::future_status::ready) {
    thread_.join();
    return true;
  }
  thread_.detach();
  ++held;
  return false;
}

int DatabaseThread::leftBehind() { return held.load(); }

}  // namespace dravo
