// The unit behind the line: its block read first whenever the link starts or the unit answers
// again after silence (it may be another unit), a restore point before every request that
// overwrites what the unit holds, and a read-back that could not be had asked for again.
#include "core/link/link_engine.h"
#include "core/registers/register_rules.h"

namespace dravo {

void LinkEngine::missedPoll() {
  if (++missedPolls_ < SilentAfterMissedPolls) return;
  connectionReadOwed_ = true;
  restorePointCurrent_ = false;  // whoever answers next is read and kept first
}

void LinkEngine::answeredPoll() {
  missedPolls_ = 0;
  if (!connectionReadOwed_) return;
  connectionReadOwed_ = false;
  if (!registerReadQueued(BlockPurpose::Connection))
    queue_.push_front(blockRead(BlockKind::Registers, BlockPurpose::Connection));
}

// A guarded request waits behind a read of the unit's block, unless that block is kept
// already and no reset or EEPROM to RAM has changed it since.
bool LinkEngine::keepRestorePointFirst() {
  Job& job = *current_;
  if (!job.guarded || job.backupWaived || restorePointCurrent_) return false;
  queue_.push_front(std::move(job));
  current_ = blockRead(BlockKind::Registers, BlockPurpose::RestorePoint);
  startJob();
  return true;
}

// The request behind the restore point goes on only if the technician says so.
void LinkEngine::restorePointFailed(RestorePointProblem why) {
  if (queue_.empty() || !queue_.front().guarded) return;
  Job guarded = std::move(queue_.front());
  queue_.pop_front();
  if (!listener_.goOnWithoutRestorePoint(*guarded.guarded, why) || failed_) return;
  guarded.backupWaived = true;
  queue_.push_front(std::move(guarded));
}

void LinkEngine::readBackFailed() {
  if (unitKnown_) {
    unitKnown_ = false;
    readBackRetriesLeft_ = ReadBackRetries;
    listener_.unitImageUnknown();
  }
  if (readBackRetriesLeft_ <= 0) return;  // the next read on connection will tell
  --readBackRetriesLeft_;
  queue_.push_front(blockRead(BlockKind::Registers, BlockPurpose::ReadBack, current_->ramEqualsEeprom));
  queue_.push_front(settle(ReadBackRetryTicks));
}

void LinkEngine::writeEepromCopy() {
  const std::uint8_t stavj = stavjForEepromCopy(unitStavj_.value_or(image_[reg::STAVJ]));
  current_->bytes = {STX, WriteRegisterKind, singleWriteAddress(reg::STAVJ), stavj, ETX, STX, CopyRamToEeprom,
                     ETX};
  listener_.eepromCopyStavj(stavj);
  writeJob(*current_);
}

}  // namespace dravo
