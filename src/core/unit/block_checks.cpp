/*
 * Decides whether a block read can be accepted, must be repeated or is given up, and separately
 * remembers the register values sent so that they can be compared with a later block. The block's
 * index is the register number in both directions.
 */
#include "core/unit/block_checks.h"

#include <algorithm>

#include "core/registers/register_block.h"

namespace dravo {

using Next = BlockAgreement::Next;

Next BlockAgreement::answered(std::span<const std::uint8_t, BlockLength> block) {
  timeoutsInRow_ = 0;
  // Agreement is tested before the count, so the third read can still be accepted: A, B, B ends in
  // Accept, while A, B, C ends in GiveUpNoAgreement.
  if (previous_ && std::equal(block.begin(), block.end(), previous_->begin())) return Next::Accept;
  previous_.emplace();
  std::copy(block.begin(), block.end(), previous_->begin());
  return afterWholeRead();
}

Next BlockAgreement::damaged() {
  timeoutsInRow_ = 0;
  previous_.reset();  // a damaged read agrees with nothing
  // Damaged reads use up answers too: A, damaged, A gives up, because the last A has nothing to
  // agree with.
  return afterWholeRead();
}

Next BlockAgreement::afterWholeRead() {
  return ++answers_ >= MaxAnswers ? Next::GiveUpNoAgreement : Next::AskAgain;
}

Next BlockAgreement::timedOut() {
  // previous_ is kept, so A, time-out, A is still accepted.
  return ++timeoutsInRow_ >= MaxTimeouts ? Next::GiveUpNoAnswer : Next::AskAgain;
}

void SentRegisters::record(int registerNumber, std::uint8_t value) {
  // Numbers outside 2..32 are dropped silently, which also keeps the indexing in compare within
  // the block.
  if (registerNumber < 2 || registerNumber > 32) return;
  sent_[registerNumber] = value;
}

void SentRegisters::recordBlock(std::span<const std::uint8_t, BlockLength> image) {
  for (int n = 2; n <= 32; ++n) sent_[n] = image[static_cast<std::size_t>(n)];
}

std::optional<std::uint8_t> SentRegisters::valueSent(int registerNumber) const {
  const auto it = sent_.find(registerNumber);
  if (it == sent_.end()) return std::nullopt;
  return it->second;
}

std::vector<RegisterMismatch> SentRegisters::compare(
    std::span<const std::uint8_t, BlockLength> unitBlock) const {
  std::vector<RegisterMismatch> differ;
  // The map is ordered, so mismatches come out by rising register number. Nothing is cleared here.
  for (const auto& [n, value] : sent_) {
    const std::uint8_t held = unitBlock[static_cast<std::size_t>(n)];
    if (held != value) differ.push_back({n, value, held});
  }
  return differ;
}

}  // namespace dravo
