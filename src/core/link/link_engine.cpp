#include "core/link/link_engine.h"

namespace dravo {

LinkEngine::LinkEngine(SerialLine& line, LinkTimers timers, RegisterBlock& image, LinkListener& listener)
    : line_(line), timers_(timers), image_(image), listener_(listener) {}

bool LinkEngine::write(std::span<const std::uint8_t> bytes) {
  if (failed_) return false;
  if (line_.write(bytes)) return true;
  const std::string reason = line_.failureReason();
  fail(reason.empty() ? "write failed" : reason);
  return false;
}

std::size_t LinkEngine::read(std::span<std::uint8_t> into) {
  if (failed_) return 0;
  const std::size_t n = line_.read(into);
  const std::string reason = line_.failureReason();
  if (!reason.empty()) fail(reason);
  return n;
}

bool LinkEngine::writeCommand(std::uint8_t code) {
  commandFrame_[1] = code;
  return write(std::span(commandFrame_).first(CommandFrameLength));
}

// Bytes left over from an earlier exchange would misalign the answer: drop them first.
void LinkEngine::writeRequest(std::uint8_t code) {
  if (failed_) return;
  line_.discardInput();
  pollInFlight_ = code == PollLive;
  writeCommand(code);
}

// A poll's answer may still be on the line when a block is asked for; it would spoil the
// block. Take it first, as its own receive event would have. True when handling it has
// asked for the register block already (the end of an emulation test).
bool LinkEngine::finishPollInFlight() {
  if (!pollInFlight_ || pendingReply_ != PendingReply::AwaitLive) return false;
  CP1RxChar();
  return pendingReply_ == PendingReply::AwaitRegisters;
}

void LinkEngine::fail(const std::string& reason) {
  if (failed_) return;
  failed_ = true;
  timers_.obeznik.disable();
  timers_.zpozdeni.disable();
  timers_.zpozServis.disable();
  queue_.clear();
  serviceRecordWaiting_ = false;
  listener_.linkFailed(reason);
}

void LinkEngine::lineFailed(const std::string& reason) { fail(reason); }

void LinkEngine::resumePolling() {
  if (!sendsPending()) timers_.obeznik.enable();
}

void LinkEngine::ObeznikTimer() {
  if (failed_) return;
  writeRequest(PollLive);
  pendingReply_ = PendingReply::AwaitLive;
}

void LinkEngine::ZpozdeniTimer() {
  timers_.zpozdeni.disable();
  if (failed_) return;
  if (!queue_.empty()) {
    QueuedSend send = std::move(queue_.front());
    queue_.pop_front();
    if (send.kind == QueuedSend::Block)
      write(image_.bytes());
    else
      write(send.bytes);
    if (failed_) return;
    if (!queue_.empty()) {
      timers_.zpozdeni.enable();  // the next queued send, 50 ms on
      return;
    }
  }
  if (serviceRecordWaiting_) {
    serviceRecordWaiting_ = false;
    timers_.zpozServis.enable();
    return;
  }
  timers_.obeznik.enable();
}

void LinkEngine::CP1RxChar() {
  if (failed_) return;
  switch (pendingReply_) {
    case PendingReply::AwaitLive: return receiveLiveFrame();
    case PendingReply::AwaitRegisters: return receiveRegisterBlock();
    case PendingReply::AwaitDiagnostics: return receiveDiagnosticBlock();
    case PendingReply::SendRegisterWrite:
    case PendingReply::SendRegisterBlock:
      return;  // nothing is read; the next request drops whatever is left in the port
  }
}

void LinkEngine::receiveLiveFrame() {
  if (!pollInFlight_) {
    // Nothing asked for: noise, or an answer to a short command. Reading it would hold the
    // window for 200 ms; drop it instead.
    line_.discardInput();
    return;
  }
  pollInFlight_ = false;
  const std::size_t n = read(std::span(liveFrame_).first(LiveFrameLength));
  if (failed_ || !acceptLiveFrame(liveFrame_, n)) return;
  if (emulationRunning_)
    takeEmulationCode(liveFrame_[4]);
  else
    listener_.liveFrameAccepted(liveFrame_);
}

// During an emulation test a live frame carries only the test's code. An end code ends the
// test and asks for the register block, which the unit has changed.
void LinkEngine::takeEmulationCode(std::uint8_t byte) {
  const EmulationOutcome outcome = judgeEmulationCode(byte);
  if (outcome.ends) {
    emulationRunning_ = false;
    readRegistersAfterEmulation();
  }
  listener_.emulationCodeAccepted(outcome);
  if (failed_) return;
  if (outcome.pollingOn)
    timers_.obeznik.enable();
  else
    timers_.obeznik.disable();
}

void LinkEngine::receiveRegisterBlock() {
  const std::size_t n = read(blockBuffer_);
  if (failed_) return;
  if (acceptRegisterBlock(blockBuffer_, n)) {
    image_.assign(blockBuffer_);
    listener_.registerBlockAccepted();
  }
  resumePolling();
  pendingReply_ = PendingReply::AwaitLive;
}

void LinkEngine::receiveDiagnosticBlock() {
  const std::size_t n = read(blockBuffer_);
  if (failed_) return;
  if (acceptDiagnosticBlock(blockBuffer_, n)) listener_.diagnosticBlockAccepted(blockBuffer_);
  resumePolling();
  pendingReply_ = PendingReply::AwaitLive;
}

void LinkEngine::readRegisters() {
  if (finishPollInFlight()) return;
  pendingReply_ = PendingReply::AwaitRegisters;
  timers_.obeznik.disable();
  writeRequest(ReadRegisters);
}

void LinkEngine::readDiagnostics() {
  finishPollInFlight();
  pendingReply_ = PendingReply::AwaitDiagnostics;
  timers_.obeznik.disable();
  writeRequest(ReadDiagnostics);
}

void LinkEngine::readRegistersAfterEmulation() {
  pendingReply_ = PendingReply::AwaitRegisters;
  timers_.obeznik.disable();
  writeRequest(ReadRegisters);
  if (!failed_) timers_.zpozdeni.enable();
}

void LinkEngine::enqueue(QueuedSend send) {
  timers_.obeznik.disable();
  queue_.push_back(std::move(send));
  timers_.zpozdeni.enable();  // a running delay already serves an earlier send
}

void LinkEngine::sendRegisterBlock() {
  if (failed_) return;
  image_[0] = SOH;
  if (queue_.empty()) {
    timers_.obeznik.disable();
    if (!writeCommand(SendRegisters)) return;
  } else {
    // Earlier sends go first; the command then takes its own 50 ms step.
    enqueue({QueuedSend::Frame, {STX, SendRegisters, ETX}});
  }
  pendingReply_ = PendingReply::SendRegisterBlock;
  enqueue({QueuedSend::Block, {}});
}

void LinkEngine::queueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  if (failed_) return;
  registerWriteFrame_[2] = address;
  registerWriteFrame_[3] = value;
  pendingReply_ = PendingReply::SendRegisterWrite;
  enqueue({QueuedSend::Frame, {registerWriteFrame_.begin(), registerWriteFrame_.begin() + WriteFrameLength}});
}

void LinkEngine::copyRamToEeprom(std::uint8_t stavj) {
  if (failed_) return;
  registerWriteFrame_[2] = singleWriteAddress(reg::STAVJ);
  registerWriteFrame_[3] = stavj;
  const std::vector<std::uint8_t> stavjWrite{registerWriteFrame_.begin(),
                                             registerWriteFrame_.begin() + WriteFrameLength};
  if (!queue_.empty()) {
    // The EEPROM must get the writes asked for before it: both frames go after them.
    std::vector<std::uint8_t> burst = stavjWrite;
    burst.insert(burst.end(), {STX, CopyRamToEeprom, ETX});
    enqueue({QueuedSend::Frame, std::move(burst)});
    return;
  }
  if (!write(stavjWrite)) return;
  timers_.obeznik.disable();
  if (!writeCommand(CopyRamToEeprom)) return;
  resumePolling();
}

void LinkEngine::sendShortCommand(std::uint8_t code) {
  if (failed_) return;
  if (!queue_.empty()) {
    enqueue({QueuedSend::Frame, {STX, code, ETX}});
    return;
  }
  timers_.obeznik.disable();
  if (!writeCommand(code)) return;
  resumePolling();
}

void LinkEngine::startEmulation(std::uint8_t code) {
  if (failed_) return;
  sendShortCommand(code);
  emulationRunning_ = true;
}

void LinkEngine::startServiceRecord(ServiceDate date) {
  if (failed_) return;
  timers_.obeznik.disable();
  timers_.zpozServis.disable();
  serviceStep_ = 0;
  serviceDate_ = date;
  if (!queue_.empty()) {
    serviceRecordWaiting_ = true;  // the last queued send starts it
    return;
  }
  timers_.zpozdeni.disable();
  timers_.zpozServis.enable();
}

void LinkEngine::ZpozServisTimer() {
  timers_.zpozServis.disable();
  if (failed_) return;
  const ServiceByte b = serviceFrameFor(serviceStep_, serviceDate_,
                                        serviceStep_ >= 4 ? listener_.mileageForServiceRecord() : 0);
  serviceFrame_[2] = b.address;
  serviceFrame_[3] = b.value;
  if (!write(std::span(serviceFrame_).first(WriteFrameLength))) return;
  if (serviceStep_ < ServiceFrameCount - 1) {
    timers_.zpozServis.enable();
    ++serviceStep_;
  } else {
    serviceStep_ = 0;
    timers_.obeznik.enable();
  }
}

}  // namespace dravo
