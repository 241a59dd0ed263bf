// The unit behind the line. Whenever the unit may have changed (the link started, the unit
// unheard for longer than a gap, polls held, a reset or a copy not read back) a read is owed,
// and nothing goes out before it. Every block the unit gives is judged by the identity rule,
// whatever it was read for; another unit stops whatever was waiting to go out.
#include <algorithm>
#include <utility>

#include "core/link/link_engine.h"
#include "core/registers/register_rules.h"

namespace dravo {

namespace {
// The fastest the unit may move its stepper: its fastest speed register, as shown (stored negated).
int fastestSpeedOf(std::span<const std::uint8_t, BlockLength> block) {
  int fastest = 0;
  for (int n = reg::VolRychMin; n <= reg::MaxRychMax; ++n) {
    const int stored = block[static_cast<std::size_t>(n)];
    fastest = std::max(fastest, stored == 0 ? 255 : 256 - stored);
  }
  return fastest;
}
}  // namespace

bool LinkUnitWatch::gapSinceHeard() const {
  return lastHeardMs_ &&
         timers_.clock.nowMs() - *lastHeardMs_ > silenceGapMs(pollIntervalMs_, ReplyTimeoutMs);
}

// A live frame after a gap may be another unit's: its block is read at once.
void LinkUnitWatch::heard(bool liveFrame) {
  const std::int64_t now = timers_.clock.nowMs();
  if (liveFrame && gapSinceHeard()) {
    owe(Owed::Connection);
    retryAtMs_ = now;
  }
  lastHeardMs_ = now;
}

// A read-back owed after a command outranks a read on connection: its block is judged by what
// the command leaves.
void LinkUnitWatch::owe(Owed read) {
  if (owed_ != Owed::ReadBack) owed_ = read;
}

void LinkEngine::pollHeld() {
  if (failed_) return;
  owe(Owed::Connection);
}

// True when the owed read was put first: before the technician's requests at once, on its own
// once a retry is due.
bool LinkUnitWatch::owedReadFirst() {
  if (owed_ == Owed::Nothing && gapSinceHeard()) {
    owe(Owed::Connection);
    retryAtMs_ = timers_.clock.nowMs();
  }
  if (owed_ == Owed::Nothing) return false;
  if (queue_.empty() && timers_.clock.nowMs() < retryAtMs_) return false;
  queueOwedRead();
  return true;
}

// The diagnostic block goes first where the tool holds one to compare with: it tells twins apart.
void LinkUnitWatch::queueOwedRead() {
  // A read-back waits behind the unit's settling: it is the read owed.
  if (!queue_.empty() && (queue_.front().owed || queue_.front().kind == Job::Kind::Settle)) return;
  const bool askedServes =
      owed_ == Owed::Connection && !queue_.empty() && queue_.front().kind == Job::Kind::BlockRead &&
      queue_.front().block == BlockKind::Registers && queue_.front().purpose == BlockPurpose::Asked;
  if (askedServes) {
    queue_.front().owed = true;  // the technician's read is judged the same: one read, not two
  } else {
    Job registers = blockRead(BlockKind::Registers,
                              owed_ == Owed::ReadBack ? BlockPurpose::ReadBack : BlockPurpose::Connection,
                              owed_ == Owed::ReadBack && owedBothMemories_);
    registers.owed = true;
    queue_.push_front(std::move(registers));
  }
  queueWitnessFirst(identity_.hasWitness());
}

// Nothing waits behind a read that could not be had: the unit may be another by now. The read
// is asked for again a second on, for as long as it takes.
void LinkUnitWatch::owedReadFailed() {
  const bool dropped = dropUnitRequests();
  retryAtMs_ = timers_.clock.nowMs() + OwedReadRetryMs;
  if (witness_ == Witness::Other && !anotherUnitTold_) {  // its diagnostic block said so already
    otherUnitSaid(false);
    identity_.diagnosticsTaken(*witnessBlock_, timers_.clock.nowMs());
    anotherUnitTold_ = true;
  }
  if (!unitKnown_ && !dropped) return;  // said already
  unitKnown_ = false;
  listener_.unitImageUnknown(
      owed_ == Owed::ReadBack ? UnknownBecause::ReadBackNotHad : UnknownBecause::ConnectionReadNotHad,
      dropped);
}

// True when something the technician asked for went: the reads owed are the tool's own.
bool LinkUnitWatch::dropUnitRequests() {
  const bool any = std::any_of(queue_.begin(), queue_.end(), [](const Job& j) { return !j.owed; });
  queue_.clear();
  return any;
}

// Another unit answers: what the tool knew, and what waited for the unit before, go with it.
void LinkUnitWatch::otherUnitSaid(bool dropped) {
  ++unitsSeen_;
  identity_.forget();
  emulationRunning_ = emulationWatched_ = false;
  releaseHeldFrame();
  listener_.anotherUnit(dropped);
}

void LinkUnitWatch::takeRegisterBlock(const std::array<std::uint8_t, BlockLength>& block) {
  const Job& job = *current_;
  IdentityJudgement judged = identity_.judge(block, sent_, std::exchange(witness_, Witness::None));
  const bool toldAlready = std::exchange(anotherUnitTold_, false);
  if (toldAlready) judged.verdict = UnitVerdict::Other;
  const bool elsewhere =
      judged.verdict == UnitVerdict::Other || judged.verdict == UnitVerdict::ChangedElsewhere;
  // Whatever waited to go out was meant for what the tool knew: none of it goes.
  const bool dropped = elsewhere && dropUnitRequests();
  if (judged.verdict == UnitVerdict::ChangedElsewhere) ++unitsSeen_;
  if (judged.verdict == UnitVerdict::Other && !toldAlready) {
    otherUnitSaid(dropped);
    if (witnessBlock_) identity_.diagnosticsTaken(*witnessBlock_, timers_.clock.nowMs());
  }
  witnessBlock_.reset();
  plausible_.setFastestSpeed(fastestSpeedOf(block));
  const bool bothMemories = job.ramEqualsEeprom && !elsewhere;
  identity_.taken(block, bothMemories);
  heard(false);
  owed_ = Owed::Nothing;
  unitKnown_ = true;
  unitStavj_ = block[reg::STAVJ];
  // A change's check between two changes of a batch leaves the comparing to the read-back.
  const bool batchGoesOn = job.purpose == BlockPurpose::RestorePoint && !elsewhere;
  const bool checked = !sent_.empty() && !batchGoesOn && !elsewhere;
  if (!batchGoesOn) lastChecked_ = sent_.size();
  const std::vector<RegisterMismatch> differ = sent_.compare(block);
  // The technician's own read replaces the screen whoever answers; any other read of another
  // unit (or one changed elsewhere) is that unit's connection.
  const BlockPurpose purpose =
      elsewhere && job.purpose != BlockPurpose::Asked ? BlockPurpose::Connection : job.purpose;
  const bool kept = listener_.unitRegistersRead({block, purpose, bothMemories, sent_, judged});
  if (!batchGoesOn) sent_.clear();
  if (checked) listener_.sendsVerified(differ);
  if (!kept && purpose == BlockPurpose::RestorePoint) restorePointFailed();
}

// The diagnostic block of an owed read (or of a change's check) waits for the register block;
// one the technician asked for, or read back after a record or a clear, that says another
// unit stops everything and owes the new unit's register block.
void LinkUnitWatch::takeDiagnosticBlock(const DiagnosticBlock& block) {
  const std::int64_t now = timers_.clock.nowMs();
  heard(false);
  const Witness said = identity_.judgeDiagnostics(block, now);
  if (current_->owed && !current_->judgedAfter) {
    witness_ = said;
    witnessBlock_ = block;
    if (said != Witness::Other) identity_.diagnosticsTaken(block, now);  // None: the first witness
    return;
  }
  if (said == Witness::Other) {
    otherUnitSaid(dropUnitRequests());
    anotherUnitTold_ = true;
    owe(Owed::Connection);
    retryAtMs_ = now;
  }
  identity_.diagnosticsTaken(block, now);
  // Read back only to judge: shown, it would overwrite a mileage typed meanwhile.
  if (!current_->judgedAfter) listener_.diagnosticBlockAccepted(block);
}

// A change waits behind its check: the unit's diagnostic block, then its register block,
// read last, so that nothing the unit holds can change unseen between the check and the change.
bool LinkUnitWatch::checkUnitFirst() {
  Job& job = *current_;
  if (!job.change || job.checked) return false;
  job.checked = true;
  const bool writesDiagnostics =
      job.change == UnitChange::ServiceRecord || job.change == UnitChange::ClearErrors;
  queue_.push_front(std::move(job));
  current_.reset();
  queueCheck(writesDiagnostics);
  current_ = std::move(queue_.front());
  queue_.pop_front();
  startJob();
  return true;
}

// The diagnostic block is read at every check, even where the tool holds none yet: the
// read-back after the change is then judged by it, and only it tells the unit that was
// changed from another swapped in between the check and the change (a send's 50 ms, a
// reset's settling, a service record's frames) or answering in its place after a reset.
// What a change writes is read last: a service record or a clear writes the diagnostic
// block, which is read again after the register block and judged by the first.
void LinkUnitWatch::queueCheck(bool writesDiagnostics) {
  if (writesDiagnostics) {
    Job last = blockRead(BlockKind::Diagnostics, BlockPurpose::RestorePoint);
    last.owed = last.judgedAfter = true;
    queue_.push_front(std::move(last));
  }
  Job registers = blockRead(BlockKind::Registers, BlockPurpose::RestorePoint);
  registers.owed = true;
  queue_.push_front(std::move(registers));
  queueWitnessFirst(true);
}

// A check not answered: the unit may be gone or another. Nothing of it goes; the unit is read
// again a second on, as after a gap.
void LinkUnitWatch::checkFailed() {
  owe(Owed::Connection);
  owedReadFailed();
}

// The block read just before a change could not be kept: the change that overwrites the
// unit's registers goes on only if the technician says so, after the unit is read again (the
// question may have been open for long). What else waits for the check goes with it.
void LinkUnitWatch::restorePointFailed() {
  const auto change =
      std::find_if(queue_.begin(), queue_.end(), [](const Job& j) { return j.change.has_value(); });
  if (change == queue_.end() || !change->guarded || change->backupWaived) return;
  Job guarded = std::move(*change);
  queue_.erase(queue_.begin(), std::next(change));
  if (!listener_.goOnWithoutRestorePoint(*guarded.guarded) || failed_) return;
  guarded.backupWaived = true;
  guarded.checked = false;
  queue_.push_front(std::move(guarded));
}

}  // namespace dravo
