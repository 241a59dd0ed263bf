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
  if (now < before) return false;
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
  const std::optional<Block>& expected = expect_ == Expect::Eeprom ? eeprom_ : known_;
  if (expect_ != Expect::Anything)
    for (int n = FirstCompared; n <= LastCompared; ++n) {
      const auto at = static_cast<std::size_t>(n);
      if (expect_ == Expect::LambdaSettingsSet && n >= reg::CasIgnLambdy && n <= reg::LAMST) continue;
      if (block[at] != (*expected)[at] && sent.valueSent(n) != block[at]) j.unfit.push_back(n);
    }
  const bool allSent = std::all_of(j.unfit.begin(), j.unfit.end(), [&](int n) { return sent.valueSent(n); });
  if (j.unfit.empty() || (allSent && j.unfit.size() <= RefusedAtMost))
    j.verdict = UnitVerdict::Same;
  else
    j.verdict = j.witnessed ? UnitVerdict::ChangedElsewhere : UnitVerdict::Other;
  return j;
}

void UnitIdentity::taken(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom) {
  known_.emplace();
  std::copy(block.begin(), block.end(), known_->begin());
  if (ramEqualsEeprom) eeprom_ = known_;
  expect_ = Expect::AsKnown;
}

UnitIdentity::DiagnosticWitness UnitIdentity::witnessOf(const DiagnosticBlock& b, std::int64_t nowMs) {
  return {b[1], b[2], b[3], count24(b, 4), count24(b, 7), nowMs};
}

Witness UnitIdentity::judgeDiagnostics(const DiagnosticBlock& block, std::int64_t nowMs) const {
  if (!witness_) return Witness::None;
  const DiagnosticWitness now = witnessOf(block, nowMs);
  const DiagnosticWitness& was = *witness_;
  const std::int64_t elapsed = nowMs - was.atMs;
  const bool same = now.version == was.version && now.model == was.model && now.year == was.year &&
                    grewWithTheClock(was.totalCount, now.totalCount, elapsed) &&
                    grewWithTheClock(was.gasCount, now.gasCount, elapsed);
  return same ? Witness::Same : Witness::Other;
}

void UnitIdentity::diagnosticsTaken(const DiagnosticBlock& block, std::int64_t nowMs) {
  witness_ = witnessOf(block, nowMs);
}

void UnitIdentity::forget() {
  known_.reset();
  eeprom_.reset();
  witness_.reset();
  expect_ = Expect::AsKnown;
}

std::int64_t silenceGapMs(int pollIntervalMs, int replyTimeoutMs) {
  return std::max<std::int64_t>(SilenceGapMs, std::int64_t{pollIntervalMs} + replyTimeoutMs);
}

}  // namespace dravo
