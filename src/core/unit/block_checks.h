// Checks that keep a damaged or missing answer out of the register image: a block is taken
// only when two reads in a row agree, and what was sent is compared with what the unit holds.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "core/protocol/frames.h"
#include "core/registers/register_mismatch.h"

namespace dravo {

// The reads of one block request. Ignition noise that changes a byte of one read cannot
// reach the image, since the next read will not agree with it.
class BlockAgreement {
 public:
  enum class Next { Accept, AskAgain, GiveUpNoAnswer, GiveUpNoAgreement };
  static constexpr int MaxAnswers = 3;   // whole reads before giving up for want of agreement
  static constexpr int MaxTimeouts = 2;  // time-outs in a row before giving up

  Next answered(std::span<const std::uint8_t, BlockLength> block);  // passed its frame test
  Next damaged();                                                   // arrived whole, failed its frame test
  Next timedOut();                                                  // did not fully arrive in time

 private:
  Next afterWholeRead();
  std::optional<std::array<std::uint8_t, BlockLength>> previous_;
  int answers_ = 0;
  int timeoutsInRow_ = 0;
};

// The registers sent since the last read-back, with the last value sent to each. STAVJ is
// left out: the unit owns its other bits.
class SentRegisters {
 public:
  void record(int registerNumber, std::uint8_t value);
  void recordBlock(std::span<const std::uint8_t, BlockLength> image);
  bool empty() const { return sent_.empty(); }
  void clear() { sent_.clear(); }
  std::size_t size() const { return sent_.size(); }
  std::optional<std::uint8_t> valueSent(int registerNumber) const;
  std::vector<RegisterMismatch> compare(std::span<const std::uint8_t, BlockLength> unitBlock) const;

 private:
  std::map<int, std::uint8_t> sent_;
};

}  // namespace dravo
