/*
 * Builds the frames the PC sends and tests the ones it receives, without keeping any state. Both
 * five-byte writes go through writeFrame and the three tests through accept, so markers and
 * lengths are handled alike.
 */
#include "core/protocol/frames.h"

#include <algorithm>

namespace dravo {

namespace {
WriteFrame writeFrame(std::uint8_t kind, std::uint8_t address, std::uint8_t value) {
  return {STX, kind, address, value, ETX};
}

// FRAME may be longer than LENGTH, as the ten-byte live buffer is; then only its first LENGTH
// bytes count.
bool accept(std::span<const std::uint8_t> frame, std::size_t bytesRead, std::size_t length,
            std::uint8_t first) {
  // The size is tested before any indexing, so a short span gives false instead of a read past its
  // end.
  return bytesRead == length && frame.size() >= length && frame[0] == first && frame[length - 1] == ETX;
}
}  // namespace

CommandFrame makeCommandFrame(std::uint8_t code) { return {STX, code, ETX}; }
WriteFrame makeRegisterWriteFrame(std::uint8_t address, std::uint8_t value) {
  return writeFrame(WriteRegisterKind, address, value);
}
WriteFrame makeServiceFrame(std::uint8_t address, std::uint8_t value) {
  return writeFrame(WriteServiceKind, address, value);
}

// The markers are the frame's, whatever the image holds there: the unit takes the block
// between them.
RegisterBlockFrame makeRegisterBlockFrame(std::span<const std::uint8_t, BlockLength> image) {
  RegisterBlockFrame frame;
  // This copies bytes 0 and 33 too, so the markers have to be set after it.
  std::copy(image.begin(), image.end(), frame.begin());
  frame[0] = SOH;
  frame[BlockLength - 1] = ETX;
  return frame;
}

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
