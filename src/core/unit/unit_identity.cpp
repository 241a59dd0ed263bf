/*
 * Tells whether a block comes from the unit last taken, by comparing it with what that unit was
 * left holding. The diagnostic block is judged on its own, and its result goes into the register
 * judgement as the witness. Judging changes nothing, so it has to come before the block is taken,
 * which overwrites the state it compares with. Commands sent in between only loosen the next
 * comparison, until a new block is taken.
 */
#include "core/unit/unit_identity.h"

#include <algorithm>

#include "core/registers/register_block.h"

namespace dravo {

namespace {
constexpr int FirstCompared = 2, LastCompared = 32;

std::uint32_t count24(const DiagnosticBlock& b, std::size_t at) {
  return b[at] | (static_cast<std::uint32_t>(b[at + 1]) << 8) | (static_cast<std::uint32_t>(b[at + 2]) << 16);
}

// A running time read again: never less, and grown no more than the clock allows.
bool grewWithTheClock(std::uint32_t before, std::uint32_t now, std::int64_t elapsedMs) {
  // Without this the unsigned subtraction below would wrap to a huge growth.
  if (now < before) return false;
  // After 10 s the limit is 106000 ms: one more count (96000) passes, two (192000) do not. A clock
  // set back counts as no time passed.
  return static_cast<std::int64_t>(now - before) * UnitIdentity::RunningCountMs <=
         std::max<std::int64_t>(elapsedMs, 0) + UnitIdentity::RunningCountMs;
}
}  // namespace

IdentityJudgement UnitIdentity::judge(std::span<const std::uint8_t, BlockLength> block,
                                      const SentRegisters& sent, Witness witness) const {
  IdentityJudgement j;
  if (witness == Witness::Other) {
    j.verdict = UnitVerdict::Other;
    return j;
  }
  j.witnessed = witness == Witness::Same;
  if (!known_) return j;  // FirstSight
  // Eeprom is expected only while eeprom_ is filled, so the dereference below holds.
  const std::optional<Block>& expected = expect_ == Expect::Eeprom ? eeprom_ : known_;
  if (expect_ != Expect::Anything)
    for (int n = FirstCompared; n <= LastCompared; ++n) {
      const auto at = static_cast<std::size_t>(n);
      if (expect_ == Expect::LambdaSettingsSet && n >= reg::CasIgnLambdy && n <= reg::LAMST) continue;
      // A register never sent has an empty value, which equals no byte, so any difference there is
      // unfit.
      if (block[at] != (*expected)[at] && sent.valueSent(n) != block[at]) j.unfit.push_back(n);
    }
  const bool allSent = std::all_of(j.unfit.begin(), j.unfit.end(), [&](int n) { return sent.valueSent(n); });
  // Two sent registers holding some third value still give Same, and stay listed in unfit; three,
  // or a single one never sent, do not.
  if (j.unfit.empty() || (allSent && j.unfit.size() <= RefusedAtMost))
    j.verdict = UnitVerdict::Same;
  else
    j.verdict = j.witnessed ? UnitVerdict::ChangedElsewhere : UnitVerdict::Other;
  return j;
}

// Ends whatever exception a command had set for the comparison. Unless both memories are equal,
// the EEPROM's block stays as last known.
void UnitIdentity::taken(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom) {
  known_.emplace();
  std::copy(block.begin(), block.end(), known_->begin());
  if (ramEqualsEeprom) eeprom_ = known_;
  expect_ = Expect::AsKnown;
}

// Multi-byte values are low byte first. The new witness starts with no record sent and no clear,
// so taking a block ends both allowances.
UnitIdentity::DiagnosticWitness UnitIdentity::witnessOf(const DiagnosticBlock& b, std::int64_t nowMs) {
  DiagnosticWitness w{b[1], b[2], b[3], count24(b, 4), count24(b, 7), nowMs, count24(b, 10), {}, {}};
  std::copy_n(b.begin() + 13, w.service.size(), w.service.begin());
  for (std::size_t i = 0; i < w.errors.size(); ++i)
    w.errors[i] = static_cast<std::uint16_t>(b[17 + 2 * i] | (b[18 + 2 * i] << 8));
  return w;
}

// The record changes only by a service record: as read, or (after ours) each field as
// written; the service number then counts up, by the unit's own rule.
bool UnitIdentity::serviceAsWritten(const DiagnosticWitness& was, const DiagnosticWitness& now) {
  if (!was.recordSent) return now.mileage == was.mileage && now.service == was.service;
  const ServiceRecordWritten& w = *was.recordSent;
  const std::array<std::uint8_t, 3> written{w.day, w.month, w.year};
  // Each field may be old or new on its own, so a partly taken record still passes.
  for (std::size_t i = 0; i < written.size(); ++i)
    if (now.service[i] != was.service[i] && now.service[i] != written[i]) return false;
  return (now.mileage == was.mileage || now.mileage == w.mileage) && now.service[3] >= was.service[3];
}

// An error counter counts up while the engine runs; only a clear sets it back.
bool UnitIdentity::errorsAsLeft(const DiagnosticWitness& was, const DiagnosticWitness& now) {
  if (was.errorsCleared) return true;
  for (std::size_t i = 0; i < now.errors.size(); ++i)
    if (now.errors[i] < was.errors[i]) return false;
  return true;
}

Witness UnitIdentity::judgeDiagnostics(const DiagnosticBlock& block, std::int64_t nowMs) const {
  if (!witness_) return Witness::None;
  const DiagnosticWitness now = witnessOf(block, nowMs);
  const DiagnosticWitness& was = *witness_;
  const std::int64_t elapsed = nowMs - was.atMs;
  const bool same = now.version == was.version && now.model == was.model && now.year == was.year &&
                    grewWithTheClock(was.totalCount, now.totalCount, elapsed) &&
                    grewWithTheClock(was.gasCount, now.gasCount, elapsed) && serviceAsWritten(was, now) &&
                    errorsAsLeft(was, now);
  return same ? Witness::Same : Witness::Other;
}

void UnitIdentity::diagnosticsTaken(const DiagnosticBlock& block, std::int64_t nowMs) {
  witness_ = witnessOf(block, nowMs);
}

void UnitIdentity::serviceRecordSent(const ServiceRecordWritten& written) {
  if (witness_) witness_->recordSent = written;
}

void UnitIdentity::errorsClearSent() {
  if (witness_) witness_->errorsCleared = true;
}

void UnitIdentity::forget() {
  known_.reset();
  eeprom_.reset();
  witness_.reset();
  expect_ = Expect::AsKnown;
}

// A poll of 800 ms with a 500 ms time-out gives 1300; 200 and 300 give the minimum, 1000.
std::int64_t silenceGapMs(int pollIntervalMs, int replyTimeoutMs) {
  return std::max<std::int64_t>(SilenceGapMs, std::int64_t{pollIntervalMs} + replyTimeoutMs);
}

}  // namespace dravo
