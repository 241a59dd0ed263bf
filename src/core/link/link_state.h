// What the link engine knows, and what it tells of it: the exchange under way, the queue of
// requests, what is known of the unit behind the line, the counts of a noisy line. The engine's
// parts (link_layers.h) act on it, each on its own concern; this holds no rule.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/diagnostics/service_record.h"
#include "core/emulation/emulation_codes.h"
#include "core/link/live_plausibility.h"
#include "core/link/reply_timing.h"
#include "core/link/serial_line.h"
#include "core/protocol/frames.h"
#include "core/registers/register_block.h"
#include "core/unit/block_checks.h"
#include "core/unit/unit_block.h"
#include "core/unit/unit_identity.h"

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
  // Every live frame that passed its frame check, in the order it came, once its fate is
  // known: shown, or held back and dropped as one the unit cannot have sent. For a datalog.
  struct TakenFrame {
    LiveFrame frame;
    bool emulationRunning = false;
    bool shown = true;
    std::int64_t ageMs = 0;  // how long ago it came: a frame held back comes a poll late
  };
  virtual void liveFrameTaken(const TakenFrame& /*taken*/) {}
  virtual void liveFrameAccepted(const LiveFrame& frame) = 0;
  // While an emulation test runs, the code each live frame carries, judged. At an end code
  // the engine has ended the test and queued the register block read.
  virtual void emulationCodeAccepted(const EmulationOutcome& outcome) = 0;
  // Every register block taken from the unit, judged by the identity rule. The listener
  // decides what the image becomes (the engine only reads the screen's image) and
  // answers whether the block is kept as a restore point. A block from another unit, or from
  // the unit changed by another tool, comes as a read on connection whatever it was read for.
  virtual bool unitRegistersRead(const UnitBlockRead& read) = 0;
  // A diagnostic block the technician asked for.
  virtual void diagnosticBlockAccepted(const DiagnosticBlock& block) = 0;
  // The registers sent since the last read were read back; those the unit holds otherwise.
  virtual void sendsVerified(const std::vector<RegisterMismatch>& differ) = 0;
  // A block request the technician made was given up; polling resumes.
  virtual void blockReadFailed(BlockKind kind, ReadFailure why) = 0;
  // The unit's block, read just before ACTION, could not be kept: true goes on without a
  // restore point, false drops the action. Asked while the line is held, so nothing overtakes it.
  virtual bool goOnWithoutRestorePoint(GuardedAction action) = 0;
  // Another unit answers: what belonged to the unit before goes. Told once, before the new
  // unit's block. DROPPED: requests waiting to change the unit were dropped unsent.
  virtual void anotherUnit(bool /*dropped*/) {}
  // What the unit holds could not be read (a read-back after a send or a command, or the read
  // owed after a gap): not known until a block arrives, asked for again about every second.
  // Told once. DROPPED: requests that waited behind the read were dropped unsent.
  virtual void unitImageUnknown(UnknownBecause /*why*/, bool /*dropped*/) {}
  // A request that changes the unit goes out now; its read-back (if any) follows.
  virtual void unitChangeStarted(UnitChange /*change*/) {}
  // RAM to EEPROM writes this STAVJ, built from the unit's own.
  virtual void eepromCopyStavj(std::uint8_t /*stavj*/) {}
  virtual void linkFailed(const std::string& reason) = 0;  // once; polling has stopped
  virtual std::uint32_t mileageForServiceRecord() = 0;     // read at each mileage frame
};

struct LinkTimers {
  Timer& obeznik;       // poll
  Timer& zpozdeni;      // 50 ms delayed send
  Timer& zpozServis;    // 50 ms service-record step
  Timer& replyTimeout;  // ends an answer that has stopped arriving
  const Clock& clock;
};

// The gap after which an answer that has not fully arrived is given up: the unit's time to
// begin, or a pause inside the answer. A block takes 36 ms on the line at 9600 baud. A live
// poll waits less: a few times the unit's usual answer (ReplyTiming), never more than this.
inline constexpr int ReplyTimeoutMs = 200;
// After a factory reset or EEPROM to RAM the unit rewrites its RAM before it answers again.
inline constexpr int UnitSettleTicks = 6;  // delay ticks of 50 ms: 300 ms
// A read owed (after a gap, or a read-back not had) that could not be had is asked for again
// this long after, for as long as it takes.
inline constexpr int OwedReadRetryMs = 1000;

enum class ConnectionRead { Yes, No };

// The engine's state, and what anyone may ask of it.
class LinkState {
 public:
  LinkState(SerialLine& line, LinkTimers timers, const RegisterBlock& image, LinkListener& listener)
      : line_(line), timers_(timers), image_(image), listener_(listener) {}
  virtual ~LinkState() = default;
  LinkState(const LinkState&) = delete;
  LinkState& operator=(const LinkState&) = delete;

  PendingReply pendingReply() const { return pendingReply_; }
  bool emulationRunning() const { return emulationRunning_; }
  bool failed() const { return failed_; }
  int serviceStep() const { return serviceStep_; }
  std::size_t queuedSends() const { return queue_.size() + (current_ ? 1 : 0); }
  bool idle() const { return queue_.empty() && !current_ && !awaiting_; }
  std::uint64_t pollsSent() const { return pollsSent_; }
  std::uint64_t pollsNotAnswered() const { return pollsNotAnswered_; }    // not one byte came
  std::uint64_t liveFramesRefused() const { return liveFramesRefused_; }  // came, failed a check
  std::uint64_t liveFramesHeld() const { return liveFramesHeld_; }        // held back for the next
  std::uint64_t liveFramesDropped() const { return liveFramesDropped_; }  // held back, then denied
  bool holdingLiveFrame() const { return plausible_.holding(); }          // waiting for the next
  // Polls whose answer was lost: none came, it failed its frame check, or it was denied.
  std::uint64_t answersLost() const { return pollsNotAnswered_ + liveFramesRefused_ + liveFramesDropped_; }
  int liveTimeoutMs() const { return timing_.liveTimeoutMs(); }
  std::size_t lastCheckedCount() const { return lastChecked_; }  // registers the last read-back compared
  // False from a read-back or an owed read that could not be had until a block arrives.
  bool unitImageKnown() const { return unitKnown_; }
  // A read is owed before anything else goes out: the unit may have changed.
  bool readOwed() const { return owed_ != Owed::Nothing; }
  // Changes each time another unit answers, or the unit holds settings another tool gave it:
  // a question asked about the unit before is not about the one behind the cable now.
  std::uint64_t unitSeen() const { return unitsSeen_; }
  // A change's check is being read: the unit's register block just before the change.
  bool checking() const {
    return current_ && current_->kind == Job::Kind::BlockRead && current_->owed &&
           current_->purpose == BlockPurpose::RestorePoint;
  }
  // The diagnostic block is read as the witness around a change: before its check or its
  // read-back, or after a service record or a clear.
  bool readingWitness() const {
    const auto registersNext = [this](BlockPurpose p) {
      return !queue_.empty() && queue_.front().owed && queue_.front().purpose == p;
    };
    return current_ && current_->kind == Job::Kind::BlockRead && current_->owed &&
           current_->block == BlockKind::Diagnostics &&
           (current_->judgedAfter || registersNext(BlockPurpose::RestorePoint) ||
            registersNext(BlockPurpose::ReadBack));
  }

 protected:
  struct Job {
    enum class Kind { Write, DelayedWrite, BlockSend, BlockRead, Settle, ServiceRecord, EepromCopy } kind;
    std::vector<std::uint8_t> bytes;  // Write, DelayedWrite: the frames
    BlockKind block = BlockKind::Registers;
    BlockPurpose purpose = BlockPurpose::Asked;  // BlockRead of registers
    std::optional<GuardedAction> guarded{};      // no restore point kept: asked before it goes on
    std::optional<UnitChange> change{};          // told to the listener as it starts
    bool checked = false;                        // a change: the unit was read and judged just before it
    bool judgedAfter =
        false;  // BlockRead of diagnostics judged on its own, not shown: a record's or a clear's
    bool backupWaived = false;
    bool send = false;             // changes the unit's registers: read back after the batch
    bool changesUnit = false;      // Write: the unit rewrites its RAM; read it back when settled
    bool copiesToEeprom = false;   // Write: RAM to EEPROM; read back as what both hold
    bool ramEqualsEeprom = false;  // BlockRead: after a command that made RAM and EEPROM alike
    bool owed = false;             // BlockRead: who is behind the cable must be read before all else
    int ticks = 0;                 // Settle: delay ticks left
  };
  // The unit behind the line: why a read is owed before anything else.
  enum class Owed { Nothing, Connection, ReadBack };
  static Job blockRead(BlockKind kind, BlockPurpose purpose, bool ramEqualsEeprom = false);
  static Job settle(int ticks);

  SerialLine& line_;
  LinkTimers timers_;
  const RegisterBlock& image_;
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
  std::uint64_t pollsSent_ = 0, pollsNotAnswered_ = 0, liveFramesRefused_ = 0, liveFramesDropped_ = 0,
                liveFramesHeld_ = 0;
  ReplyTiming timing_;
  std::int64_t askedAtMs_ = 0, earlierPollAtMs_ = 0;
  LivePlausibility plausible_;
  bool pollOwed_ = false;  // a poll tick came while the last answer was arriving

  std::deque<Job> queue_;
  std::optional<Job> current_;
  int depth_ = 0;  // events being handled: bytes that arrive meanwhile wait for the outermost
  bool bytesWaiting_ = false;

  bool unitKnown_ = true;
  std::uint64_t unitsSeen_ = 0;  // counts the times another unit, or other settings, answered
  int pollIntervalMs_ = 0;
  UnitIdentity identity_;
  std::optional<std::int64_t> lastHeardMs_;  // the unit's last accepted answer
  Owed owed_ = Owed::Nothing;
  bool owedBothMemories_ = false;    // the owed read-back follows a command that made RAM and EEPROM alike
  std::int64_t retryAtMs_ = 0;       // an owed read not had is asked for again from then
  Witness witness_ = Witness::None;  // what the diagnostic block of the owed read said
  std::optional<DiagnosticBlock> witnessBlock_;
  bool anotherUnitTold_ = false;           // an asked diagnostic block said so before its registers came
  std::optional<std::uint8_t> unitStavj_;  // STAVJ of the block last read

  LiveFrame liveFrame_{};
  int serviceStep_ = 0;
  ServiceDate serviceDate_{};
};

}  // namespace dravo
