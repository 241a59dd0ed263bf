#include "history/history_writer.h"

#include <QUuid>

namespace dravo {

namespace {
using Job = WriterQueue::Job;
std::string newUid() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }
}  // namespace

HistoryWriter::HistoryWriter(DatabaseLocation where, Reports reports, std::chrono::milliseconds retry,
                             const std::string& outbox)
    : queue_(std::make_shared<WriterQueue>(std::move(where), std::move(reports), retry, outbox)),
      thread_([queue = queue_] { queue->run(); }) {}

HistoryWriter::~HistoryWriter() {
  queue_->stop();
  thread_.end(std::chrono::seconds(1));
}

void HistoryWriter::startSession(const std::string& started, const std::string& port,
                                 const std::string& technician) {
  Job job;
  job.kind = Job::Kind::Start;
  job.id = newUid();
  job.sessionUid = job.id;
  job.event.time = started;
  job.port = port, job.technician = technician;
  queue_->put(std::move(job));
}

void HistoryWriter::record(HistoryEvent event) {
  if (event.uid.empty()) event.uid = newUid();
  Job job;
  job.kind = Job::Kind::Event;
  job.id = event.uid;
  job.event = std::move(event);
  queue_->put(std::move(job));
}

void HistoryWriter::fileUnder(std::int64_t vehicleId) {
  Job job;
  job.kind = Job::Kind::File;
  job.id = newUid();
  job.vehicleId = vehicleId;
  queue_->put(std::move(job));
}

void HistoryWriter::fileUnder(const std::string& plate) {
  Job job;
  job.kind = Job::Kind::File;
  job.id = newUid();
  job.event.detail = plate;
  queue_->put(std::move(job));
}

void HistoryWriter::endSession(const std::string& ended) {
  Job job;
  job.kind = Job::Kind::End;
  job.id = newUid();
  job.event.time = ended;
  queue_->put(std::move(job));
}

}  // namespace dravo
