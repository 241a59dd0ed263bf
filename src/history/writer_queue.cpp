#include "history/writer_queue.h"

#include <thread>

#include "history/history_store.h"

namespace dravo {

WriterQueue::WriterQueue(DatabaseLocation where, WriterReports reports, std::chrono::milliseconds retry,
                         const std::string& outbox)
    : where_(std::move(where)), reports_(std::move(reports)), retry_(retry) {
  if (!outbox.empty()) {
    outbox_ = std::make_shared<HistoryOutbox>(outbox);
    for (OutboxRecord& left : outbox_->left()) jobs_.push_back(std::move(left));  // before anything new
  }
}

WriterQueue::~WriterQueue() = default;

void WriterQueue::stop() {
  std::shared_ptr<HistoryOutbox> closing;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    closing = std::move(outbox_);  // a thread held past its writer keeps its hands off it
  }
  wake_.notify_all();
}

// In the outbox before anything else, under the session started last.
void WriterQueue::put(Job job) {
  {
    std::lock_guard lock(mutex_);
    if (job.kind == Job::Kind::Start) sessionUid_ = job.sessionUid;
    job.sessionUid = sessionUid_;
    if (outbox_ && !outbox_->add(job)) outboxFailed_ = true;  // a full disk: what waits is not kept
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

bool WriterQueue::flush(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  return settled_.wait_for(lock, wait, [this] { return (jobs_.empty() && !busy_) || down_; }) &&
         jobs_.empty() && !busy_;
}

std::chrono::milliseconds WriterQueue::stalledFor() const {
  std::lock_guard lock(mutex_);
  if (!busy_) return {};
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - busySince_);
}

std::size_t WriterQueue::waiting() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

// The first job waiting is written, and taken off only once it is: a failure keeps it first.
// While the database is down, a try is made at growing intervals. Stopping ends it after the
// write being made: what waits stays in the outbox (the writer flushes first when it can wait).
void WriterQueue::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    auto ready = [this] { return stopping_ || (!jobs_.empty() && !down_); };
    if (down_)
      wake_.wait_for(lock, nextTry(), ready);
    else
      wake_.wait(lock, ready);
    if (stopping_) {
      store_.reset();  // a connection is closed by the thread that made it
      return;
    }
    if (jobs_.empty()) continue;
    Job job = jobs_.front();
    busy_ = true;
    busySince_ = std::chrono::steady_clock::now();
    std::shared_ptr<HistoryOutbox> outbox = outbox_;
    lock.unlock();
    if (outbox) outbox->sync();  // on the disk before the database is asked
    outbox.reset();              // held no longer than that: stop() closes it
    const bool hadConnection = store_ != nullptr;
    bool written = ensureOpen() && perform(job);
    // A connection that worked may be stale: a new one at once. A first opening may meet
    // another connection making the same new file: a moment later, once more.
    if (!written && !(store_ && store_->refusedByDatabase())) {
      store_.reset();
      if (!hadConnection) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      written = ensureOpen() && perform(job);
    }
    // A record the database itself refuses (a constraint) would hold everything behind it for
    // good: it is set aside, kept in a file of its own, and told.
    const bool refused = !written && store_ && store_->refusedByDatabase();
    if (!written && !refused) store_.reset();  // a server that went away needs a new connection
    lock.lock();
    if (refused) setAside(job);  // the outbox is written under the lock, as the callers write it
    settle(written || refused, lock);
  }
}

void WriterQueue::setAside(const Job& job) {
  const std::string kept = outbox_ ? outbox_->setAside(job) : std::string();
  if (reports_.setAside) reports_.setAside(problem_, kept);
}

// 1 s after the first failure, doubling up to RETRY.
std::chrono::milliseconds WriterQueue::nextTry() {
  const auto wait = std::chrono::milliseconds(1000) * (1LL << std::min(failures_ - 1, 10));
  return std::min<std::chrono::milliseconds>(
      std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(1)), retry_);
}

// Down is told once, when a write first fails; back once all that waited is written.
void WriterQueue::settle(bool written, std::unique_lock<std::mutex>& lock) {
  busy_ = false;
  if (written) {
    if (outbox_) outbox_->written(jobs_.front().id);
    jobs_.pop_front();
    if (outbox_ && jobs_.empty()) outbox_->empty();
  }
  failures_ = written ? 0 : failures_ + 1;
  down_ = !written;
  const bool tellDown = !written && !toldDown_;
  const bool tellBack = written && toldDown_ && jobs_.empty();
  toldDown_ = (toldDown_ || tellDown) && !tellBack;
  settled_.notify_all();
  if (!tellDown && !tellBack) return;
  const std::string problem = problem_;
  lock.unlock();  // the reports may ask the writer anything
  if (tellDown && reports_.down) reports_.down(problem);
  if (tellBack && reports_.back) reports_.back();
  lock.lock();
}

bool WriterQueue::ensureOpen() {
  if (store_) return true;
  HistoryStore::Opened opened = HistoryStore::open(where_);
  if (!opened.notice.empty() && reports_.notice) reports_.notice(opened.notice);
  problem_ = opened.problem;
  store_ = std::move(opened.store);
  return store_ != nullptr;
}

// The session's row by its name: made by its Start, or by a bench that wrote it before.
std::optional<std::int64_t> WriterQueue::sessionFor(const Job& job) {
  if (const auto known = sessions_.find(job.sessionUid); known != sessions_.end()) return known->second;
  // Its start is written already (by an earlier run of the bench): the name finds it, and a
  // session whose start never got anywhere is begun here.
  const auto id = store_->startSession(std::nullopt, job.event.time, {}, {}, job.sessionUid);
  if (id) sessions_[job.sessionUid] = *id;
  return id;
}

// A plate the history does not know (any longer) leaves the session unfiled: there is no
// vehicle to keep it under, and waiting would hold back everything behind it.
bool WriterQueue::fileSession(std::int64_t session, const Job& job) {
  HistoryStore& store = *store_;
  if (job.vehicleId) return store.fileSession(session, job.vehicleId);
  const auto vehicle = store.vehicle(job.event.detail);
  return !vehicle || store.fileSession(session, vehicle->id);
}

bool WriterQueue::perform(Job& job) {
  HistoryStore& store = *store_;
  bool done = false;
  switch (job.kind) {
    case Job::Kind::Start:
      if (const auto id =
              store.startSession(std::nullopt, job.event.time, job.port, job.technician, job.sessionUid))
        sessions_[job.sessionUid] = *id, done = true;
      break;
    case Job::Kind::Event:
      if (const auto session = sessionFor(job)) {
        job.event.sessionId = *session;
        done = store.addEvent(job.event).has_value();
      }
      break;
    case Job::Kind::File:
      if (const auto session = sessionFor(job)) done = fileSession(*session, job);
      break;
    case Job::Kind::End:
      if (const auto session = sessionFor(job)) done = store.endSession(*session, job.event.time);
      break;
  }
  if (!done) problem_ = store.lastError();
  return done;
}

}  // namespace dravo
