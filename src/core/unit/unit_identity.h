// Which unit is behind the cable: one rule for every block the unit gives, whatever it was
// read for, and one rule for when the unit may have changed since it last answered.
//
// A register block is this unit when each of registers 2..32 is what the unit held when last
// read, or what was written to it since (a write may or may not have been taken). After a
// factory reset the unit holds its own defaults, which the tool does not know: any block is
// the unit's; after EEPROM to RAM it holds its EEPROM's block, where the tool knows it; at the
// end of an emulation test it may have set its lambda settings (CasIgnLambdy, HraNapLambda,
// LAMST). STAVJ is left out: the unit sets its bits itself.
//
// A block that does not fit is the unit refusing what was sent when the registers that do not
// fit were all sent and are few (a write damaged on the line); otherwise it is another unit,
// or the same unit changed by another tool when its diagnostic block says it is the same.
//
// The diagnostic block is the second witness, once the tool has read it: version, model and
// production year never change; the running times only grow, no faster than the clock; the
// error counters only grow, unless this tool cleared them; the mileage, the service date and
// the service number change only by a service record, and this tool knows what it wrote. It
// tells apart twins, two units that hold the same settings: a batch of new units alike in
// everything but what the workshop wrote into each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/protocol/frames.h"
#include "core/unit/block_checks.h"

namespace dravo {

enum class UnitVerdict {
  FirstSight,        // nothing was known of a unit: this one is the unit from now on
  Same,              // the unit as the tool left it
  ChangedElsewhere,  // the same unit (its diagnostic block says so), settings changed by another tool
  Other,             // another unit behind the cable
};

// What the diagnostic block says of the unit that gave it.
enum class Witness { None, Same, Other };

// A service record this tool sent: the date (year - 2000) and the mileage it wrote.
struct ServiceRecordWritten {
  std::uint8_t day = 0, month = 0, year = 0;
  std::uint32_t mileage = 0;
};

struct IdentityJudgement {
  UnitVerdict verdict = UnitVerdict::FirstSight;
  bool witnessed = false;  // the diagnostic block said the same: twins are told apart
  std::vector<int> unfit;  // registers (2..32) that are neither as known nor as sent
};

class UnitIdentity {
 public:
  using Block = std::array<std::uint8_t, BlockLength>;
  // Sent registers that the unit holds neither as sent nor as before, at most, that still
  // count as the unit refusing them. More is another unit.
  static constexpr std::size_t RefusedAtMost = 2;
  // A running-time count is 96 s; one more than the clock allows is the count's fraction.
  static constexpr std::int64_t RunningCountMs = 96000;

  IdentityJudgement judge(std::span<const std::uint8_t, BlockLength> block, const SentRegisters& sent,
                          Witness witness = Witness::None) const;
  // The block is what the unit holds from now on; after a copy, what both memories hold.
  void taken(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom);
  void factoryResetSent() { expect_ = Expect::Anything; }
  void eepromToRamSent() { expect_ = eeprom_ ? Expect::Eeprom : Expect::Anything; }
  void emulationEnded() { expect_ = Expect::LambdaSettingsSet; }

  Witness judgeDiagnostics(const DiagnosticBlock& block, std::int64_t nowMs) const;
  void diagnosticsTaken(const DiagnosticBlock& block, std::int64_t nowMs);
  // Our own hand on the diagnostic record: until it is read again, the record may hold what
  // was written or what it held before (a frame may not have been taken).
  void serviceRecordSent(const ServiceRecordWritten& written);
  void errorsClearSent();
  bool hasWitness() const { return witness_.has_value(); }
  bool known() const { return known_.has_value(); }
  // Another unit: what was known belonged to the one before.
  void forget();

 private:
  enum class Expect { AsKnown, Anything, Eeprom, LambdaSettingsSet };
  struct DiagnosticWitness {
    std::uint8_t version, model, year;
    std::uint32_t totalCount, gasCount;
    std::int64_t atMs;
    std::uint32_t mileage;
    std::array<std::uint8_t, 4> service;  // day, month, year - 2000, number
    std::array<std::uint16_t, 8> errors;
    std::optional<ServiceRecordWritten> recordSent{};  // by this tool since the block was read
    bool errorsCleared = false;                        // by this tool since the block was read
  };
  static DiagnosticWitness witnessOf(const DiagnosticBlock& block, std::int64_t nowMs);
  static bool serviceAsWritten(const DiagnosticWitness& was, const DiagnosticWitness& now);
  static bool errorsAsLeft(const DiagnosticWitness& was, const DiagnosticWitness& now);

  std::optional<Block> known_, eeprom_;
  Expect expect_ = Expect::AsKnown;
  std::optional<DiagnosticWitness> witness_;
};

// How long the unit may stay unheard before whoever answers next may be another unit: a
// second, or a poll interval and a reply's time-out when the poll is slower.
inline constexpr std::int64_t SilenceGapMs = 1000;
std::int64_t silenceGapMs(int pollIntervalMs, int replyTimeoutMs);

}  // namespace dravo
