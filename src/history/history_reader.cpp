#include "history/history_reader.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "history/history_store.h"

namespace dravo {

using Clock = std::chrono::steady_clock;

// All the thread uses is here: it may outlive the reader.
struct HistoryReader::Shared {
  Shared(DatabaseLocation where, QObject& answersTo) : where(std::move(where)), answersTo(&answersTo) {}
  const DatabaseLocation where;
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Question> questions;
  QObject* answersTo;  // null once the reader is gone
  std::optional<Clock::time_point> workingSince;
};

HistoryReader::HistoryReader(DatabaseLocation where, QObject& answersTo)
    : shared_(std::make_shared<Shared>(std::move(where), answersTo)),
      thread_([shared = shared_] { run(shared); }) {}

HistoryReader::~HistoryReader() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->answersTo = nullptr;
    shared_->questions.clear();
  }
  shared_->wake.notify_all();
  thread_.end(std::chrono::milliseconds(500));
}

void HistoryReader::put(Question question) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->questions.push_back(std::move(question));
  }
  shared_->wake.notify_all();
}

bool HistoryReader::idleWithin(std::chrono::milliseconds wait) {
  std::unique_lock lock(shared_->mutex);
  return shared_->idle.wait_for(lock, wait,
                                [&] { return shared_->questions.empty() && !shared_->workingSince; });
}

std::chrono::milliseconds HistoryReader::stalledFor() const {
  std::lock_guard lock(shared_->mutex);
  if (!shared_->workingSince) return {};
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *shared_->workingSince);
}

namespace {
// The store as the next question needs it: one that stopped answering is opened again.
HistoryReach reach(std::unique_ptr<HistoryStore>& store, const DatabaseLocation& where) {
  HistoryReach found;
  if (store && !store->answers()) store.reset();
  if (!store) {
    HistoryStore::Opened opened = HistoryStore::open(where);
    store = std::move(opened.store);
    found.problem = std::move(opened.problem), found.notice = std::move(opened.notice);
  }
  found.store = store.get();
  return found;
}
}  // namespace

void HistoryReader::run(const std::shared_ptr<Shared>& shared) {
  std::unique_ptr<HistoryStore> store;  // a connection is used and closed by the thread that made it
  std::unique_lock lock(shared->mutex);
  for (;;) {
    shared->wake.wait(lock, [&] { return !shared->questions.empty() || !shared->answersTo; });
    if (!shared->answersTo) break;
    Question question = std::move(shared->questions.front());
    shared->questions.pop_front();
    shared->workingSince = Clock::now();
    lock.unlock();
    std::function<void()> answer = question(reach(store, shared->where));
    lock.lock();
    shared->workingSince.reset();
    if (shared->answersTo)  // under the lock: the reader cannot go meanwhile
      QMetaObject::invokeMethod(shared->answersTo, std::move(answer), Qt::QueuedConnection);
    shared->idle.notify_all();
  }
  lock.unlock();
  store.reset();
}

}  // namespace dravo
