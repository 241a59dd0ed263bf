// The technician's requests: each waits in the queue and runs when the line is free.
#include "core/link/link_engine.h"

namespace dravo {

namespace {
std::vector<std::uint8_t> commandFrame(std::uint8_t code) { return {STX, code, ETX}; }
}  // namespace

LinkEngine::Job LinkEngine::blockRead(BlockKind kind, bool showsBlock, bool ramEqualsEeprom) {
  Job job{Job::Kind::BlockRead, {}};
  job.block = kind;
  job.showsBlock = showsBlock;
  job.ramEqualsEeprom = ramEqualsEeprom;
  return job;
}

void LinkEngine::readRegisters() { enqueue(blockRead(BlockKind::Registers, true)); }

void LinkEngine::readDiagnostics() { enqueue(blockRead(BlockKind::Diagnostics, true)); }

void LinkEngine::sendRegisterBlock() {
  Job job{Job::Kind::BlockSend, {}};
  job.send = true;
  enqueue(std::move(job));
}

void LinkEngine::queueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  Job job{Job::Kind::DelayedWrite, {STX, WriteRegisterKind, address, value, ETX}};
  job.send = true;
  enqueue(std::move(job));
}

// STAVJ's write and the copy command go back to back: the unit copies what its RAM holds.
void LinkEngine::copyRamToEeprom(std::uint8_t stavj) {
  Job job{Job::Kind::Write,
          {STX, WriteRegisterKind, singleWriteAddress(reg::STAVJ), stavj, ETX, STX, CopyRamToEeprom, ETX}};
  job.send = true;
  job.copiesToEeprom = true;
  enqueue(std::move(job));
}

void LinkEngine::factoryReset() {
  Job job{Job::Kind::Write, commandFrame(FactoryReset)};
  job.changesUnit = true;
  enqueue(std::move(job));
}

void LinkEngine::copyEepromToRam() {
  Job job{Job::Kind::Write, commandFrame(CopyEepromToRam)};
  job.changesUnit = true;
  enqueue(std::move(job));
}

void LinkEngine::clearErrors() { enqueue({Job::Kind::Write, commandFrame(ClearErrors)}); }

void LinkEngine::startEmulation(std::uint8_t code) {
  if (failed_) return;
  emulationRunning_ = true;  // from the click on: the next click stops it
  emulationWatched_ = false;
  enqueue({Job::Kind::Write, commandFrame(code)});
}

void LinkEngine::stopEmulation() {
  if (!emulationRunning_) return;
  emulationRunning_ = false;
  emulationWatched_ = true;
}

void LinkEngine::startServiceRecord(ServiceDate date) {
  serviceDate_ = date;
  enqueue({Job::Kind::ServiceRecord, {}});
}

void LinkEngine::enqueue(Job job) {
  if (failed_) return;
  Reentry busy(*this);
  timers_.obeznik.disable();
  queue_.push_back(std::move(job));
  pump();
}

// The next request runs when nothing else holds the line; with none left, polling resumes.
void LinkEngine::pump() {
  if (failed_ || current_ || awaiting_) return;
  if (queue_.empty()) {
    timers_.obeznik.enable();  // a full interval from the last request
    return;
  }
  timers_.obeznik.disable();
  pollOwed_ = false;  // after a request, the next poll comes a full interval on
  current_ = std::move(queue_.front());
  queue_.pop_front();
  startJob();
}

void LinkEngine::startJob() {
  Job& job = *current_;
  switch (job.kind) {
    case Job::Kind::Write: return writeJob(job);
    case Job::Kind::DelayedWrite:
      pendingReply_ = PendingReply::SendRegisterWrite;
      return timers_.zpozdeni.enable();
    case Job::Kind::BlockSend:
      image_[0] = SOH;
      if (!writeCommand(SendRegisters)) return;
      pendingReply_ = PendingReply::SendRegisterBlock;
      return timers_.zpozdeni.enable();  // the block follows 50 ms on
    case Job::Kind::BlockRead:
      agreement_ = {};
      return job.block == BlockKind::Registers
                 ? request(ReadRegisters, PendingReply::AwaitRegisters, BlockLength)
                 : request(ReadDiagnostics, PendingReply::AwaitDiagnostics, BlockLength);
    case Job::Kind::Settle: return timers_.zpozdeni.enable();
    case Job::Kind::ServiceRecord: serviceStep_ = 0; return timers_.zpozServis.enable();
  }
}

void LinkEngine::writeJob(const Job& job) {
  if (!write(job.bytes)) return;
  if (job.changesUnit) {
    Job settle{Job::Kind::Settle, {}};
    settle.ticks = UnitSettleTicks;
    queue_.push_front(blockRead(BlockKind::Registers, true, true));
    queue_.push_front(std::move(settle));
  }
  // What was copied is read back: it is what the EEPROM now holds, and it checks the sends.
  if (job.copiesToEeprom) queue_.push_front(blockRead(BlockKind::Registers, false, true));
  finishJob();
}

void LinkEngine::delayTick(Job& job) {
  switch (job.kind) {
    case Job::Kind::DelayedWrite:
      if (!write(job.bytes)) return;
      sent_.record(job.bytes[2] - 0x2F, job.bytes[3]);
      return finishJob();
    case Job::Kind::BlockSend:
      if (!write(image_.bytes())) return;
      sent_.recordBlock(image_.bytes());
      return finishJob();
    case Job::Kind::Settle:
      if (--job.ticks > 0) return timers_.zpozdeni.enable();
      return finishJob();
    default: return;
  }
}

void LinkEngine::finishJob() {
  const bool wasSend = current_ && current_->send;
  current_.reset();
  if (failed_) return;
  if (wasSend) checkSendsNext();
  pump();
}

// After the last send of a batch the block is read back and compared. A register read that
// comes next anyway does the comparing.
void LinkEngine::checkSendsNext() {
  if (sent_.empty()) return;
  if (!queue_.empty()) {
    const Job& next = queue_.front();
    if (next.send) return;
    if (next.kind == Job::Kind::BlockRead && next.block == BlockKind::Registers) return;
  }
  queue_.push_front(blockRead(BlockKind::Registers, false));
}

}  // namespace dravo
