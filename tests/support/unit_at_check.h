// The unit behind a fake line, as far as the checks around a change need it: every change the
// tool makes reads the unit first (its diagnostic block and its register block) and reads the
// diagnostic block back as a witness; a test about something else has this answer them with
// what the unit holds (the blocks the test gave last, with what the tool wrote since). Their
// requests are taken off the line, so what the test reads is the change and its register
// read-back. A test about the checks turns this off.
#pragma once

#include <optional>
#include <vector>

#include "support/fakes.h"

namespace dravo::testing {

template <typename Line>
class UnitAtCheck {
 public:
  using Bytes = std::vector<std::uint8_t>;
  UnitAtCheck(Line& line, const LinkEngine& engine, std::function<void()> bytesArrived)
      : line_(line), engine_(engine), arrived_(std::move(bytesArrived)) {
    line_.onWrite = [this] { written(); };
  }
  ~UnitAtCheck() { line_.onWrite = nullptr; }
  UnitAtCheck(const UnitAtCheck&) = delete;
  UnitAtCheck& operator=(const UnitAtCheck&) = delete;
  bool on = true;
  std::optional<Bytes> ram;          // registers, as the unit holds them
  std::optional<Bytes> diagnostics;  // the unit's diagnostic block

  // A block the test gave the tool: what the unit holds from now on.
  void gave(const Bytes& bytes) {
    if (bytes.size() != BlockLength || bytes.back() != ETX) return;
    if (bytes[0] == SOH) ram = bytes;
    if (bytes[0] == STX) diagnostics = bytes;
  }

 private:
  void written() {
    const Bytes frame = line_.written.back();
    heard(frame);
    if (!on) return;
    const std::optional<Bytes>& answer =
        frame == Bytes{STX, ReadRegisters, ETX} && engine_.checking()           ? ram
        : frame == Bytes{STX, ReadDiagnostics, ETX} && engine_.readingWitness() ? diagnosticsOrNew()
                                                                                : std::nullopt;
    if (!answer) return;
    line_.written.pop_back();
    line_.feed(*answer);
    arrived_();
  }
  // A unit whose diagnostics were never asked for has them all the same.
  const std::optional<Bytes>& diagnosticsOrNew() {
    if (!diagnostics) {
      diagnostics = Bytes(BlockLength, 0);
      diagnostics->front() = STX;
      diagnostics->back() = ETX;
    }
    return diagnostics;
  }
  // Writes land in the unit's RAM: a single register, or the block after its command.
  void heard(const Bytes& frame) {
    if (blockNext_ && frame.size() == BlockLength && frame[0] == SOH) ram = frame;
    blockNext_ = frame == Bytes{STX, SendRegisters, ETX};
    const bool registerWrite =
        frame.size() == WriteFrameLength && frame[0] == STX && frame[1] == WriteRegisterKind;
    if (registerWrite && ram && frame[2] >= 0x30 && frame[2] <= 0x4F)
      (*ram)[static_cast<std::size_t>(frame[2] - 0x2F)] = frame[3];
    if (frame == Bytes{STX, FactoryReset, ETX} || frame == Bytes{STX, CopyEepromToRam, ETX}) ram.reset();
  }

  Line& line_;
  const LinkEngine& engine_;
  std::function<void()> arrived_;
  bool blockNext_ = false;
};

}  // namespace dravo::testing
