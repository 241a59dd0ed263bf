#include "history/history_writer.h"

#include <QUuid>

#include "history/history_store.h"

namespace dravo {

namespace {
std::string newUid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }
}  // namespace

HistoryWriter::HistoryWriter(DatabaseLocation where, Reports reports, std::chrono::milliseconds retry)
    : where_(std::move(where)), reports_(std::move(reports)), retry_(retry), thread_([this] { run(); }) {}

HistoryWriter::~HistoryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void HistoryWriter::startSession(const std::string& started, const std::string& port,
                                 const std::string& technician) {
  Job job{Job::Kind::Start, {}, 0, port, technician};
  job.event.time = started;
  job.event.uid = newUid();
  put(std::move(job));
}

void HistoryWriter::record(HistoryEvent event) {
  if (event.uid.empty()) event.uid = newUid();
  put({Job::Kind::Event, std::move(event), 0, {}, {}});
}

void HistoryWriter::fileUnder(std::int64_t vehicleId) { put({Job::Kind::File, {}, vehicleId, {}, {}}); }

void HistoryWriter::endSession(const std::string& ended) {
  Job job{Job::Kind::End, {}, 0, {}, {}};
  job.event.time = ended;
  put(std::move(job));
}

void HistoryWriter::put(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_all();
}

bool HistoryWriter::flush(std::chrono::milliseconds wait) {
  std::unique_lock lock(mutex_);
  return settled_.wait_for(lock, wait, [this] { return (jobs_.empty() && !busy_) || down_; }) &&
         jobs_.empty() && !busy_;
}

std::size_t HistoryWriter::waiting() const {
  std::lock_guard lock(mutex_);
  return jobs_.size();
}

// The first job waiting is written, and taken off only once it is: a failure keeps it first.
// While the database is down, a try is made every RETRY; stopping then gives up at once.
void HistoryWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    auto ready = [this] { return stopping_ || (!jobs_.empty() && !down_); };
    if (down_)
      wake_.wait_for(lock, retry_, ready);
    else
      wake_.wait(lock, ready);
    if (stopping_ && (jobs_.empty() || down_)) {
      store_.reset();  // a connection is closed by the thread that made it
      return;
    }
    if (jobs_.empty()) continue;
    Job job = jobs_.front();
    busy_ = true;
    lock.unlock();
    const bool written = ensureOpen() && perform(job);
    if (!written) store_.reset();  // a server that went away needs a new connection
    lock.lock();
    settle(written, lock);
  }
}

// Down is told once, when a write first fails; back once all that waited is written.
void HistoryWriter::settle(bool written, std::unique_lock<std::mutex>& lock) {
  busy_ = false;
  if (written) jobs_.pop_front();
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

bool HistoryWriter::ensureOpen() {
  if (store_) return true;
  HistoryStore::Opened opened = HistoryStore::open(where_);
  if (!opened.notice.empty() && reports_.notice) reports_.notice(opened.notice);
  problem_ = opened.problem;
  store_ = std::move(opened.store);
  return store_ != nullptr;
}

bool HistoryWriter::perform(Job& job) {
  HistoryStore& store = *store_;
  bool done = false;
  switch (job.kind) {
    case Job::Kind::Start:
      sessionId_ = store.startSession(std::nullopt, job.event.time, job.port, job.technician, job.event.uid);
      done = sessionId_.has_value();
      break;
    case Job::Kind::Event:
      job.event.sessionId = sessionId_.value_or(0);
      done = sessionId_ && store.addEvent(job.event);
      break;
    case Job::Kind::File: done = sessionId_ && store.fileSession(*sessionId_, job.vehicleId); break;
    case Job::Kind::End: done = !sessionId_ || store.endSession(*sessionId_, job.event.time); break;
  }
  if (!done) problem_ = store.lastError();
  return done;
}

}  // namespace dravo
