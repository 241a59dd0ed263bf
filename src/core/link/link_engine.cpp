#include "core/link/link_engine.h"

#include <algorithm>
#include <utility>

#include "core/link/link_messages.h"

namespace dravo {

LinkReceiver::Reentry::~Reentry() {
  if (e_.depth_ == 1) {
    while (e_.bytesWaiting_ && !e_.failed_) {
      e_.bytesWaiting_ = false;
      e_.receiveBytes();
    }
  }
  --e_.depth_;
}

bool LinkReceiver::write(std::span<const std::uint8_t> bytes) {
  if (failed_) return false;
  if (line_.write(bytes)) return true;
  const std::string reason = line_.failureReason();
  fail(reason.empty() ? message(LinkMsg::WriteFailed) : reason);
  return false;
}

bool LinkReceiver::writeCommand(std::uint8_t code) { return write(makeCommandFrame(code)); }

// Requests made for the lost line are dropped: the technician repeats them when it is back.
void LinkReceiver::stopEverything() {
  failed_ = true;
  for (Timer* t : {&timers_.obeznik, &timers_.zpozdeni, &timers_.zpozServis, &timers_.replyTimeout})
    t->disable();
  queue_.clear();
  current_.reset();
  awaiting_ = 0;
  answer_.clear();
  pollOwed_ = false;
  emulationRunning_ = emulationWatched_ = false;
  pendingReply_ = PendingReply::AwaitLive;
}

void LinkReceiver::fail(const std::string& reason) {
  if (failed_) return;
  stopEverything();
  listener_.linkFailed(reason);
}

void LinkEngine::lineFailed(const std::string& reason) {
  Reentry busy(*this);
  fail(reason);
}

void LinkEngine::lineClosed() { stopEverything(); }

void LinkEngine::lineRestored(ConnectionRead read) {
  failed_ = false;
  bytesWaiting_ = false;
  releaseHeldFrame();  // the frames before may be another unit's
  if (read == ConnectionRead::No) {
    owed_ = Owed::Nothing;
    return pump();  // polling, a full interval from now
  }
  Reentry busy(*this);
  owe(Owed::Connection);
  retryAtMs_ = timers_.clock.nowMs();
  timers_.obeznik.disable();
  pump();
}

// Events.

void LinkEngine::ObeznikTimer() {
  Reentry busy(*this);
  // A request waiting its turn goes first. A poll whose answer is still arriving is not
  // crossed by another, which would throw that answer away: the tick is owed instead, and
  // paid as soon as the answer is in, so a short interval polls as fast as the line allows.
  if (failed_ || current_ || !queue_.empty()) return;
  if (awaiting_) {
    pollOwed_ = true;
    return;
  }
  if (owedReadFirst()) return pump();
  sendPoll();
}

void LinkReceiver::sendPoll() {
  pollOwed_ = false;
  ++pollsSent_;
  ask(PollLive, PendingReply::AwaitLive, LiveFrameLength);
}

void LinkEngine::ZpozdeniTimer() {
  Reentry busy(*this);
  timers_.zpozdeni.disable();
  if (failed_) return;
  if (!current_) return pump();  // without polling, this tick asks again for an owed read
  delayTick(*current_);
}

void LinkEngine::ReplyTimeoutTimer() {
  Reentry busy(*this);
  timers_.replyTimeout.disable();
  if (failed_ || awaiting_ == 0) return;
  // A busy machine may run the time-out before the bytes' own event: take them first.
  receiveBytes();
  if (failed_ || awaiting_ == 0 || timers_.replyTimeout.enabled()) return;
  answerComplete();  // with what has arrived: short
}

void LinkEngine::CP1RxChar() {
  if (failed_) return;
  if (depth_ > 0) {
    bytesWaiting_ = true;
    return;
  }
  Reentry busy(*this);
  receiveBytes();
}

// What the record writes, for the diagnostic witness: the frames' own bytes.
ServiceRecordWritten LinkScheduler::serviceRecordWritten() {
  const std::uint32_t mileage = listener_.mileageForServiceRecord();
  return {serviceFrameFor(0, serviceDate_, mileage).value, serviceFrameFor(1, serviceDate_, mileage).value,
          serviceFrameFor(2, serviceDate_, mileage).value, mileage & MaxMileage};
}

void LinkEngine::ZpozServisTimer() {
  Reentry busy(*this);
  timers_.zpozServis.disable();
  if (failed_ || !current_ || current_->kind != Job::Kind::ServiceRecord) return;
  const ServiceByte b = serviceFrameFor(serviceStep_, serviceDate_,
                                        serviceStep_ >= 4 ? listener_.mileageForServiceRecord() : 0);
  if (!write(makeServiceFrame(b.address, b.value))) return;
  if (serviceStep_ < ServiceFrameCount - 1) {
    ++serviceStep_;
    timers_.zpozServis.enable();
  } else {
    serviceStep_ = 0;
    queueDiagnosticsBack();
    finishJob();
  }
}

// The receive path: bytes are gathered until the answer is whole or the time-out ends it.

void LinkReceiver::ask(std::uint8_t code, PendingReply awaiting, std::size_t length) {
  line_.discardInput();  // left over from an earlier exchange, they would misalign the answer
  answer_.clear();
  pendingReply_ = awaiting;
  awaiting_ = length;
  timers_.replyTimeout.disable();
  timers_.replyTimeout.setInterval(awaiting == PendingReply::AwaitLive ? timing_.liveTimeoutMs()
                                                                       : ReplyTimeoutMs);
  timers_.replyTimeout.enable();
  if (awaiting == PendingReply::AwaitLive)
    earlierPollAtMs_ = std::exchange(askedAtMs_, timers_.clock.nowMs());
  else
    askedAtMs_ = timers_.clock.nowMs();
  writeCommand(code);
}

void LinkReceiver::receiveBytes() {
  std::array<std::uint8_t, 64> chunk;
  for (;;) {
    const std::size_t n = line_.read(chunk);
    if (const std::string reason = line_.failureReason(); !reason.empty()) return fail(reason);
    if (n == 0) return;
    // Nothing asked for (noise, or answers to short commands): dropped.
    if (awaiting_ == 0) continue;
    const std::size_t take = std::min(n, awaiting_ - answer_.size());
    answer_.insert(answer_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take));
    if (answer_.size() == awaiting_) {
      answerComplete();  // bytes past the answer's end are dropped with the chunk
    } else if (pendingReply_ != PendingReply::AwaitLive) {
      timers_.replyTimeout.disable();  // a pause, not the whole answer, is timed
      timers_.replyTimeout.enable();
    }  // a live frame is timed whole, as its usual time was measured
  }
}

void LinkReceiver::answerComplete() {
  timers_.replyTimeout.disable();
  const bool whole = answer_.size() == awaiting_;
  awaiting_ = 0;
  if (pendingReply_ == PendingReply::AwaitLive)
    takeLiveFrame(whole);
  else
    takeBlock(whole);
}

void LinkReceiver::takeLiveFrame(bool whole) {
  const bool accepted = whole && acceptLiveFrame(answer_, answer_.size());
  const std::int64_t now = timers_.clock.nowMs();
  if (answer_.empty()) {
    ++pollsNotAnswered_;
    timing_.nothingCame();
  } else if (!accepted) {
    ++liveFramesRefused_;
  }
  if (accepted) {
    heard(true);
    timing_.answered(static_cast<int>(now - askedAtMs_), static_cast<int>(now - earlierPollAtMs_));
    std::copy(answer_.begin(), answer_.end(), liveFrame_.begin());
    // A frame the unit cannot have sent waits for the next: this one may let it through.
    const std::vector<LivePlausibility::Released> released = plausible_.take(liveFrame_, now);
    if (plausible_.holding()) ++liveFramesHeld_;
    for (const LivePlausibility::Released& r : released) {
      if (!r.shown) ++liveFramesDropped_;
      listener_.liveFrameTaken({r.frame, emulationRunning_, r.shown, now - r.atMs});
      if (r.shown && !failed_) showLiveFrame(r.frame);
    }
  }
  answer_.clear();
  if (pollOwed_ && queue_.empty() && !failed_ && !owedReadFirst())
    sendPoll();
  else
    pump();  // a request that waited for this answer goes now
}

void LinkReceiver::releaseHeldFrame() {
  if (const auto held = plausible_.reset()) {
    ++liveFramesDropped_;
    listener_.liveFrameTaken({held->frame, emulationRunning_, false, timers_.clock.nowMs() - held->atMs});
  }
}

void LinkReceiver::showLiveFrame(const LiveFrame& frame) {
  if (emulationRunning_) return takeEmulationCode(frame[4]);
  listener_.liveFrameAccepted(frame);
  if (emulationWatched_ && judgeEmulationCode(frame[4]).ends) takeEmulationCode(frame[4]);
}

// During an emulation test a live frame carries the test's code. An end code ends the test
// and reads the register block, which the unit has changed.
void LinkReceiver::takeEmulationCode(std::uint8_t byte) {
  const EmulationOutcome outcome = judgeEmulationCode(byte);
  if (outcome.ends) {
    emulationRunning_ = emulationWatched_ = false;
    identity_.emulationEnded();
    // A read the technician asked for meanwhile serves as well.
    const bool readQueued = !queue_.empty() && queue_.front().kind == Job::Kind::BlockRead &&
                            queue_.front().block == BlockKind::Registers &&
                            queue_.front().purpose == BlockPurpose::Asked;
    if (!readQueued) queue_.push_front(blockRead(BlockKind::Registers, BlockPurpose::Emulation));
  }
  listener_.emulationCodeAccepted(outcome);
}

void LinkReceiver::takeBlock(bool whole) {
  const bool registers = pendingReply_ == PendingReply::AwaitRegisters;
  pendingReply_ = PendingReply::AwaitLive;
  BlockAgreement::Next next;
  if (!whole && witnessBlock_)
    next = BlockAgreement::Next::GiveUpNoAnswer;  // a silence after its witness: whoever answers next is
                                                  // unjudged
  else if (!whole)
    next = agreement_.timedOut();
  else if (registers ? acceptRegisterBlock(answer_, answer_.size())
                     : acceptDiagnosticBlock(answer_, answer_.size()))
    next = agreement_.answered(std::span<const std::uint8_t, BlockLength>(answer_.data(), BlockLength));
  else
    next = agreement_.damaged();
  switch (next) {
    case BlockAgreement::Next::Accept: acceptBlock(); break;
    case BlockAgreement::Next::AskAgain:
      answer_.clear();
      return registers ? ask(ReadRegisters, PendingReply::AwaitRegisters, BlockLength)
                       : ask(ReadDiagnostics, PendingReply::AwaitDiagnostics, BlockLength);
    case BlockAgreement::Next::GiveUpNoAnswer: giveUpBlock(ReadFailure::NoAnswer); break;
    case BlockAgreement::Next::GiveUpNoAgreement: giveUpBlock(ReadFailure::NoAgreement); break;
  }
  answer_.clear();
  finishJob();
}

void LinkReceiver::acceptBlock() {
  std::array<std::uint8_t, BlockLength> block;
  std::copy_n(answer_.begin(), BlockLength, block.begin());
  if (current_->block == BlockKind::Diagnostics) return takeDiagnosticBlock(block);
  takeRegisterBlock(block);
}

void LinkReceiver::giveUpBlock(ReadFailure why) {
  if (current_->owed) {
    // Without its diagnostic block a twin would pass for the unit: the read is not had.
    if (current_->purpose == BlockPurpose::Asked) listener_.blockReadFailed(current_->block, why);
    if (current_->purpose == BlockPurpose::RestorePoint || current_->judgedAfter) return checkFailed();
    return owedReadFailed();
  }
  listener_.blockReadFailed(current_->block, why);
}

}  // namespace dravo
