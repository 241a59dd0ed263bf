// The link engine's parts, one concern each, stacked: each part acts on the state below it and
// asks the parts above it only through the few hooks it declares.
//   LinkReceiver   the exchange on the line: asking, gathering an answer, a live frame, a block
//   LinkUnitWatch  the unit behind the line: the reads owed, a change's check, every block judged
//   LinkScheduler  the queue: the next request when the line is free, its delays, its read-back
#pragma once

#include "core/link/link_state.h"

namespace dravo {

class LinkReceiver : public LinkState {
 public:
  using LinkState::LinkState;

 protected:
  // Bytes that arrive while the engine is busy with an event (a write can let the port signal
  // them) wait until the outermost event is done: the receive path is never re-entered.
  class Reentry {
   public:
    explicit Reentry(LinkReceiver& engine) : e_(engine) { ++e_.depth_; }
    ~Reentry();
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

   private:
    LinkReceiver& e_;
  };

  // Exchanges that expect an answer.
  void ask(std::uint8_t code, PendingReply awaiting, std::size_t length);
  void sendPoll();
  void receiveBytes();
  void answerComplete();
  void takeLiveFrame(bool whole);
  void showLiveFrame(const LiveFrame& frame);
  void releaseHeldFrame();  // dropped unjudged: another unit, or the line begun again
  void takeEmulationCode(std::uint8_t byte);
  void takeBlock(bool whole);
  void acceptBlock();
  void giveUpBlock(ReadFailure why);
  bool write(std::span<const std::uint8_t> bytes);
  bool writeCommand(std::uint8_t code);
  void fail(const std::string& reason);
  void stopEverything();

  // What the parts above do with an answer.
  virtual void heard(bool liveFrame) = 0;
  virtual bool owedReadFirst() = 0;
  virtual void owedReadFailed() = 0;
  virtual void checkFailed() = 0;
  virtual void takeRegisterBlock(const std::array<std::uint8_t, BlockLength>& block) = 0;
  virtual void takeDiagnosticBlock(const DiagnosticBlock& block) = 0;
  virtual void pump() = 0;
  virtual void finishJob() = 0;
};

class LinkUnitWatch : public LinkReceiver {
 public:
  using LinkReceiver::LinkReceiver;

 protected:
  bool gapSinceHeard() const;
  void heard(bool liveFrame) override;
  void owe(Owed read);
  void queueOwedRead();
  bool owedReadFirst() override;
  void owedReadFailed() override;
  bool dropUnitRequests();
  bool checkUnitFirst();
  void queueCheck(bool writesDiagnostics);
  void queueWitnessFirst(bool witnessed);
  void checkFailed() override;
  void restorePointFailed();
  void otherUnitSaid(bool dropped);
  void takeRegisterBlock(const std::array<std::uint8_t, BlockLength>& block) override;
  void takeDiagnosticBlock(const DiagnosticBlock& block) override;

  virtual void startJob() = 0;
};

class LinkScheduler : public LinkUnitWatch {
 public:
  using LinkUnitWatch::LinkUnitWatch;

 protected:
  void enqueue(Job job);
  void pump() override;
  void startJob() override;
  void finishJob() override;
  void writeJob(const Job& job);
  void writeRegister(const Job& job);
  void delayTick(Job& job);
  void checkSendsNext();
  void queueReadBack(bool ramEqualsEeprom);
  void queueDiagnosticsBack();
  bool registerReadQueued(BlockPurpose purpose) const;
  void writeEepromCopy();
  ServiceRecordWritten serviceRecordWritten();
};

}  // namespace dravo
