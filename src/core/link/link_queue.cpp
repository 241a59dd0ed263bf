// The technician's requests: each waits in the queue and runs when the line is free.
#include <algorithm>

#include "core/link/link_engine.h"
#include "core/registers/register_rules.h"

namespace dravo {

namespace {
template <std::size_t N>
std::vector<std::uint8_t> bytesOf(const std::array<std::uint8_t, N>& frame) {
  return {frame.begin(), frame.end()};
}
std::vector<std::uint8_t> commandFrame(std::uint8_t code) { return bytesOf(makeCommandFrame(code)); }
}  // namespace

LinkState::Job LinkState::blockRead(BlockKind kind, BlockPurpose purpose, bool ramEqualsEeprom) {
  Job job{Job::Kind::BlockRead, {}};
  job.block = kind;
  job.purpose = purpose;
  job.ramEqualsEeprom = ramEqualsEeprom;
  return job;
}

// What the unit holds after a send or a command: owed, so that nothing goes out before it and
// it is asked for again until it is had. Its diagnostic block goes first where the tool holds
// one: after a reset any settings are the unit's, and only that block tells the unit reset
// from another that answers in its place.
void LinkScheduler::queueReadBack(bool ramEqualsEeprom) {
  owe(Owed::ReadBack);
  owedBothMemories_ = ramEqualsEeprom;
  Job job = blockRead(BlockKind::Registers, BlockPurpose::ReadBack, ramEqualsEeprom);
  job.owed = true;
  queue_.push_front(std::move(job));
  queueWitnessFirst(identity_.hasWitness());
}

// The diagnostic block read before the register block that follows it, which it is the
// witness for.
void LinkUnitWatch::queueWitnessFirst(bool witnessed) {
  witness_ = Witness::None;
  witnessBlock_.reset();
  if (!witnessed) return;
  Job diagnostics = blockRead(BlockKind::Diagnostics, BlockPurpose::Connection);
  diagnostics.owed = true;
  queue_.push_front(std::move(diagnostics));
}

// After a service record or a clear, which only the diagnostic block shows: read back and
// judged by the witness, so that a unit swapped in meanwhile is said.
void LinkScheduler::queueDiagnosticsBack() {
  Job diagnostics = blockRead(BlockKind::Diagnostics, BlockPurpose::ReadBack);
  diagnostics.owed = diagnostics.judgedAfter = true;
  queue_.push_front(std::move(diagnostics));
}

LinkState::Job LinkState::settle(int ticks) {
  Job job{Job::Kind::Settle, {}};
  job.ticks = ticks;
  return job;
}

bool LinkScheduler::registerReadQueued(BlockPurpose purpose) const {
  return std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) {
    return j.kind == Job::Kind::BlockRead && j.block == BlockKind::Registers && j.purpose == purpose;
  });
}

void LinkEngine::readRegisters() { enqueue(blockRead(BlockKind::Registers, BlockPurpose::Asked)); }

void LinkEngine::readDiagnostics() { enqueue(blockRead(BlockKind::Diagnostics, BlockPurpose::Asked)); }

void LinkEngine::sendRegisterBlock(Backup backup) {
  Job job{Job::Kind::BlockSend, {}};
  job.send = true;
  job.guarded = GuardedAction::SendBlock;
  job.change = UnitChange::SendBlock;
  job.backupWaived = backup == Backup::Waived;
  enqueue(std::move(job));
}

void LinkEngine::queueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  Job job{Job::Kind::DelayedWrite, bytesOf(makeRegisterWriteFrame(address, value))};
  job.send = true;
  job.guarded = GuardedAction::RegisterWrite;
  job.change = UnitChange::RegisterWrite;
  enqueue(std::move(job));
}

// STAVJ's write and the copy command go back to back: the unit copies what its RAM holds.
// The frames are made when the job starts, from the STAVJ the unit gave last.
void LinkEngine::copyRamToEeprom(Backup backup) {
  Job job{Job::Kind::EepromCopy, {}};
  job.send = true;
  job.copiesToEeprom = true;
  job.guarded = GuardedAction::RamToEeprom;
  job.change = UnitChange::RamToEeprom;
  job.backupWaived = backup == Backup::Waived;
  enqueue(std::move(job));
}

void LinkEngine::factoryReset(Backup backup) {
  Job job{Job::Kind::Write, commandFrame(FactoryReset)};
  job.changesUnit = true;
  job.guarded = GuardedAction::FactoryReset;
  job.change = UnitChange::FactoryReset;
  job.backupWaived = backup == Backup::Waived;
  enqueue(std::move(job));
}

void LinkEngine::copyEepromToRam(Backup backup) {
  Job job{Job::Kind::Write, commandFrame(CopyEepromToRam)};
  job.changesUnit = true;
  job.guarded = GuardedAction::EepromToRam;
  job.change = UnitChange::EepromToRam;
  job.backupWaived = backup == Backup::Waived;
  enqueue(std::move(job));
}

void LinkEngine::clearErrors() {
  Job job{Job::Kind::Write, commandFrame(ClearErrors)};
  job.change = UnitChange::ClearErrors;
  enqueue(std::move(job));
}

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
  Job job{Job::Kind::ServiceRecord, {}};
  job.change = UnitChange::ServiceRecord;
  enqueue(std::move(job));
}

void LinkScheduler::enqueue(Job job) {
  if (failed_) return;
  Reentry busy(*this);
  timers_.obeznik.disable();
  queue_.push_back(std::move(job));
  pump();
}

// The next request runs when nothing else holds the line, after the read owed if one is; with
// none left, polling resumes.
void LinkScheduler::pump() {
  if (failed_ || current_ || awaiting_) return;
  owedReadFirst();
  if (queue_.empty()) {
    timers_.obeznik.enable();  // a full interval from the last request
    // Without polling, the delay tick asks again for a read owed.
    if (owed_ != Owed::Nothing && pollIntervalMs_ <= 0) timers_.zpozdeni.enable();
    return;
  }
  timers_.zpozdeni.disable();  // a retry's idle tick: a job's delay is a full one
  timers_.obeznik.disable();
  pollOwed_ = false;  // after a request, the next poll comes a full interval on
  current_ = std::move(queue_.front());
  queue_.pop_front();
  startJob();
}

void LinkScheduler::startJob() {
  Job& job = *current_;
  // A single write waits its 50 ms for the last poll's answer first, and is checked after
  // them: nothing of the tool's own timing lies between its check and its frame.
  if (job.kind == Job::Kind::DelayedWrite && !job.checked) {
    pendingReply_ = PendingReply::SendRegisterWrite;
    return timers_.zpozdeni.enable();
  }
  if (checkUnitFirst()) return;
  if (job.change) listener_.unitChangeStarted(*job.change);
  switch (job.kind) {
    case Job::Kind::Write: return writeJob(job);
    case Job::Kind::EepromCopy: return writeEepromCopy();
    case Job::Kind::DelayedWrite: return writeRegister(job);
    case Job::Kind::BlockSend:
      if (!writeCommand(SendRegisters)) return;
      pendingReply_ = PendingReply::SendRegisterBlock;
      return timers_.zpozdeni.enable();  // the block follows 50 ms on
    case Job::Kind::BlockRead:
      agreement_ = {};
      return job.block == BlockKind::Registers
                 ? ask(ReadRegisters, PendingReply::AwaitRegisters, BlockLength)
                 : ask(ReadDiagnostics, PendingReply::AwaitDiagnostics, BlockLength);
    case Job::Kind::Settle: return timers_.zpozdeni.enable();
    case Job::Kind::ServiceRecord:
      serviceStep_ = 0;
      identity_.serviceRecordSent(serviceRecordWritten());
      return timers_.zpozServis.enable();
  }
}

void LinkScheduler::writeRegister(const Job& job) {
  if (!write(job.bytes)) return;
  sent_.record(job.bytes[2] - 0x2F, job.bytes[3]);
  finishJob();
}

void LinkScheduler::writeJob(const Job& job) {
  if (!write(job.bytes)) return;
  if (job.change == UnitChange::ClearErrors) {
    identity_.errorsClearSent();
    queueDiagnosticsBack();
  }
  if (job.changesUnit) {
    // The unit comes back with its defaults, or with its EEPROM's block.
    if (job.change == UnitChange::FactoryReset) identity_.factoryResetSent();
    if (job.change == UnitChange::EepromToRam) identity_.eepromToRamSent();
    queueReadBack(true);
    queue_.push_front(settle(UnitSettleTicks));
  }
  // What was copied is read back: it is what the EEPROM now holds, and it checks the sends.
  if (job.copiesToEeprom) queueReadBack(true);
  finishJob();
}

void LinkScheduler::delayTick(Job& job) {
  switch (job.kind) {
    case Job::Kind::DelayedWrite:
      if (!checkUnitFirst()) startJob();  // checked already: it goes now
      return;
    case Job::Kind::BlockSend: {
      const RegisterBlockFrame block = makeRegisterBlockFrame(image_.bytes());
      if (!write(block)) return;
      sent_.recordBlock(block);
      return finishJob();
    }
    case Job::Kind::Settle:
      if (--job.ticks > 0) return timers_.zpozdeni.enable();
      return finishJob();
    default: return;
  }
}

void LinkScheduler::finishJob() {
  const bool wasSend = current_ && current_->send;
  current_.reset();
  if (failed_) return;
  if (wasSend) checkSendsNext();
  pump();
}

// After the last send of a batch the block is read back and compared. A register read that
// comes next anyway does the comparing.
void LinkScheduler::checkSendsNext() {
  if (sent_.empty()) return;
  if (!queue_.empty()) {
    const Job& next = queue_.front();
    if (next.send) return;
    if (next.kind == Job::Kind::BlockRead && next.block == BlockKind::Registers) return;
  }
  queueReadBack(false);
}

// STAVJ built from the unit's own, as its check read it just now.
void LinkScheduler::writeEepromCopy() {
  const std::uint8_t stavj = stavjForEepromCopy(unitStavj_.value_or(image_[reg::STAVJ]));
  const WriteFrame stavjWrite = makeRegisterWriteFrame(singleWriteAddress(reg::STAVJ), stavj);
  const CommandFrame copy = makeCommandFrame(CopyRamToEeprom);
  current_->bytes.assign(stavjWrite.begin(), stavjWrite.end());
  current_->bytes.insert(current_->bytes.end(), copy.begin(), copy.end());
  listener_.eepromCopyStavj(stavj);
  writeJob(*current_);
}

}  // namespace dravo
