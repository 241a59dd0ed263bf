// The link engine: one exchange with the unit at a time, driven by the poll tick, the 50 ms
// delay tick, the service-record tick, the reply time-out and the bytes-arrived event.
//
// Every request the technician makes waits in one queue and goes out in the order made;
// polling runs only while the queue is empty. Nothing here ever waits for the line: bytes
// are gathered as they arrive, and an answer that stops short ends with the reply time-out.
//
// The exchange state PendingReply says what the bytes that arrive are read as:
//
//   state                 reads                       then
//   AwaitLive (0)         a 6-byte live frame, while  AwaitLive; an emulation end code
//                         a poll is out               queues the register block read
//   AwaitRegisters (1)    the 34-byte register block  AwaitLive once two reads agree, or
//                                                     the read has been given up
//   SendRegisterWrite (3) nothing: a single write     AwaitLive at the next poll
//                         waits for the delay tick
//   AwaitDiagnostics (4)  the 34-byte diagnostic      as AwaitRegisters
//                         block
//   SendRegisterBlock (5) nothing: the block waits    AwaitLive at the next poll
//                         for the delay tick
//
// There is no 2: the values are the ones the tool has always given these states (traces and
// tests show them as numbers), and 2 was never given to any.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/diagnostics/service_record.h"
#include "core/emulation/emulation_codes.h"
#include "core/link/block_checks.h"
#include "core/link/frames.h"
#include "core/link/serial_line.h"
#include "core/registers/register_block.h"

namespace dravo {

enum class PendingReply : int {
  AwaitLive = 0,
  AwaitRegisters = 1,
  SendRegisterWrite = 3,
  AwaitDiagnostics = 4,
  SendRegisterBlock = 5,
};

enum class BlockKind { Registers, Diagnostics };
enum class ReadFailure { NoAnswer, NoAgreement };

// What the engine shows goes here; the main window implements it.
class LinkListener {
 public:
  virtual ~LinkListener() = default;
  // Every accepted live frame, before it is shown or taken by an emulation test: for a datalog.
  virtual void liveFrameTaken(const LiveFrame& /*frame*/, bool /*emulationRunning*/) {}
  virtual void liveFrameAccepted(const LiveFrame& frame) = 0;
  // While an emulation test runs, the code each live frame carries, judged. At an end code
  // the engine has ended the test and queued the register block read.
  virtual void emulationCodeAccepted(const EmulationOutcome& outcome) = 0;
  // Every register block taken from the unit, before anything is done with it. After EEPROM
  // to RAM, a factory reset or RAM to EEPROM the unit's two memories hold the same.
  virtual void unitRegistersRead(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom) = 0;
  // The block has been copied over the register image.
  virtual void registerBlockAccepted() = 0;
  virtual void diagnosticBlockAccepted(const DiagnosticBlock& block) = 0;
  // The registers sent since the last read were read back. Those the unit holds otherwise
  // are listed, and the image now holds the unit's values for them.
  virtual void sendsVerified(const std::vector<RegisterMismatch>& differ) = 0;
  // A block request was given up; the image is as it was and polling resumes.
  virtual void blockReadFailed(BlockKind kind, ReadFailure why) = 0;
  virtual void linkFailed(const std::string& reason) = 0;  // once; polling has stopped
  virtual std::uint32_t mileageForServiceRecord() = 0;     // read at each mileage frame
};

struct LinkTimers {
  Timer& obeznik;       // poll
  Timer& zpozdeni;      // 50 ms delayed send
  Timer& zpozServis;    // 50 ms service-record step
  Timer& replyTimeout;  // ends an answer that has stopped arriving
};

// The gap after which an answer that has not fully arrived is given up: the unit's time to
// begin, or a pause inside the answer. A block takes 36 ms on the line at 9600 baud.
inline constexpr int ReplyTimeoutMs = 200;
// After a factory reset or EEPROM to RAM the unit rewrites its RAM before it answers again.
inline constexpr int UnitSettleTicks = 6;  // delay ticks of 50 ms: 300 ms

class LinkEngine {
 public:
  LinkEngine(SerialLine& line, LinkTimers timers, RegisterBlock& image, LinkListener& listener);

  // Events.
  void ObeznikTimer();
  void ZpozdeniTimer();
  void ZpozServisTimer();
  void ReplyTimeoutTimer();
  void CP1RxChar();
  void lineFailed(const std::string& reason);  // the port reported a failure by itself
  void lineClosed();    // the port is closed on purpose (another is chosen): nothing is reported
  void lineRestored();  // a port is open again: polling resumes; the image is untouched

  // The technician's requests, queued in the order made.
  void readRegisters();
  void readDiagnostics();
  void sendRegisterBlock();
  void queueRegisterWrite(std::uint8_t address, std::uint8_t value);
  void copyRamToEeprom(std::uint8_t stavj);
  void factoryReset();     // the unit's RAM changes: read back when it has settled
  void copyEepromToRam();  // likewise
  void clearErrors();
  void startEmulation(std::uint8_t code);  // EmulateIdle or EmulateLoad
  // By hand: nothing is sent (the unit has no stop command). Live values are shown again and
  // the codes still watched; an end code reads the block back as at a normal end.
  void stopEmulation();
  void startServiceRecord(ServiceDate date);

  PendingReply pendingReply() const { return pendingReply_; }
  bool emulationRunning() const { return emulationRunning_; }
  bool failed() const { return failed_; }
  int serviceStep() const { return serviceStep_; }
  std::size_t queuedSends() const { return queue_.size() + (current_ ? 1 : 0); }
  bool idle() const { return queue_.empty() && !current_ && !awaiting_; }
  std::uint64_t pollsSent() const { return pollsSent_; }
  std::size_t lastCheckedCount() const { return lastChecked_; }  // registers the last read-back compared

 private:
  struct Job {
    enum class Kind { Write, DelayedWrite, BlockSend, BlockRead, Settle, ServiceRecord } kind;
    std::vector<std::uint8_t> bytes;  // Write, DelayedWrite: the frames
    BlockKind block = BlockKind::Registers;
    bool showsBlock = true;        // a register read that replaces the image, not only checks it
    bool send = false;             // changes the unit's registers: read back after the batch
    bool changesUnit = false;      // Write: the unit rewrites its RAM; read it back when settled
    bool copiesToEeprom = false;   // Write: RAM to EEPROM; read back as what both hold
    bool ramEqualsEeprom = false;  // BlockRead: after a command that made RAM and EEPROM alike
    int ticks = 0;                 // Settle: delay ticks left
  };
  // Bytes that arrive while the engine is busy with an event (a write can let the port signal
  // them) wait until the outermost event is done: the receive path is never re-entered.
  class Reentry {
   public:
    explicit Reentry(LinkEngine& engine) : e_(engine) { ++e_.depth_; }
    ~Reentry();
    Reentry(const Reentry&) = delete;
    Reentry& operator=(const Reentry&) = delete;

   private:
    LinkEngine& e_;
  };

  // The queue.
  void enqueue(Job job);
  void pump();
  void startJob();
  void finishJob();
  void writeJob(const Job& job);
  void delayTick(Job& job);
  void checkSendsNext();
  static Job blockRead(BlockKind kind, bool showsBlock, bool ramEqualsEeprom = false);

  // Exchanges that expect an answer.
  void request(std::uint8_t code, PendingReply awaiting, std::size_t length);
  void sendPoll();
  void receiveBytes();
  void answerComplete();
  void takeLiveFrame(bool whole);
  void takeEmulationCode(std::uint8_t byte);
  void takeBlock(bool whole);
  void acceptBlock();
  void giveUpBlock(ReadFailure why);

  bool write(std::span<const std::uint8_t> bytes);
  bool writeCommand(std::uint8_t code);
  void fail(const std::string& reason);
  void stopEverything();

  SerialLine& line_;
  LinkTimers timers_;
  RegisterBlock& image_;
  LinkListener& listener_;

  PendingReply pendingReply_ = PendingReply::AwaitLive;
  bool emulationRunning_ = false;
  bool emulationWatched_ = false;  // stopped by hand: still waiting for its end code
  bool failed_ = false;

  std::size_t awaiting_ = 0;          // length of the answer being gathered; 0: none
  std::vector<std::uint8_t> answer_;  // what has arrived of it
  BlockAgreement agreement_;
  SentRegisters sent_;
  std::size_t lastChecked_ = 0;
  std::uint64_t pollsSent_ = 0;
  bool pollOwed_ = false;  // a poll tick came while the last answer was arriving

  std::deque<Job> queue_;
  std::optional<Job> current_;
  int depth_ = 0;  // events being handled: bytes that arrive meanwhile wait for the outermost
  bool bytesWaiting_ = false;

  LiveFrame liveFrame_{};
  int serviceStep_ = 0;
  ServiceDate serviceDate_{};
};

}  // namespace dravo
