// The PC's bytes cut into frames by the protocol's own lengths: STX then B4 or 14 makes five
// bytes, any other STX frame three, SOH a 34-byte block. A byte that starts no frame is a frame
// of its own, which no unit takes. Nothing here knows what the tool meant.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/protocol/frames.h"

namespace dravo::chaos {

class PcFramer {
 public:
  using Frame = std::vector<std::uint8_t>;
  std::vector<Frame> take(const std::vector<std::uint8_t>& bytes) {
    std::vector<Frame> whole;
    if (pending_.empty()) since_ = std::chrono::steady_clock::now();
    for (std::uint8_t b : bytes) {
      pending_.push_back(b);
      if (pending_.size() < lengthOf(pending_)) continue;
      whole.push_back(std::move(pending_));
      pending_.clear();
      since_ = std::chrono::steady_clock::now();
    }
    return whole;
  }
  bool betweenFrames() const { return pending_.empty(); }
  // A frame begun and not finished for this long never will be (the program's write was cut
  // by a pulled adapter): what came of it is given up as a frame of its own.
  Frame staleAfter(std::chrono::milliseconds age) {
    if (pending_.empty() || std::chrono::steady_clock::now() - since_ < age) return {};
    Frame cut;
    cut.swap(pending_);
    return cut;
  }
  void forget() { pending_.clear(); }

 private:
  static std::size_t lengthOf(const Frame& f) {
    if (f.front() == SOH) return BlockLength;
    if (f.front() != STX) return 1;
    if (f.size() < 2) return 2;
    return f[1] == WriteRegisterKind || f[1] == WriteServiceKind ? WriteFrameLength : CommandFrameLength;
  }
  Frame pending_;
  std::chrono::steady_clock::time_point since_{};
};

}  // namespace dravo::chaos
