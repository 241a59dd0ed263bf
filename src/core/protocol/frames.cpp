#include "core/protocol/frames.h"

namespace dravo {

namespace {
FrameBuffer frameWith(std::uint8_t second, std::size_t endAt) {
  FrameBuffer f{};
  f[0] = STX;
  if (second != 0) f[1] = second;
  f[endAt] = ETX;
  return f;
}

bool accept(std::span<const std::uint8_t> frame, std::size_t bytesRead, std::size_t length,
            std::uint8_t first) {
  return bytesRead == length && frame.size() >= length && frame[0] == first && frame[length - 1] == ETX;
}
}  // namespace

FrameBuffer makeCommandFrame() { return frameWith(0, 2); }
FrameBuffer makeRegisterWriteFrame() { return frameWith(WriteRegisterKind, 4); }
FrameBuffer makeServiceFrame() { return frameWith(WriteServiceKind, 4); }

bool acceptLiveFrame(std::span<const std::uint8_t> frame, std::size_t bytesRead) {
  return accept(frame, bytesRead, LiveFrameLength, STX);
}
bool acceptRegisterBlock(std::span<const std::uint8_t> block, std::size_t bytesRead) {
  return accept(block, bytesRead, BlockLength, SOH);
}
bool acceptDiagnosticBlock(std::span<const std::uint8_t> block, std::size_t bytesRead) {
  return accept(block, bytesRead, BlockLength, STX);
}

}  // namespace dravo
