// What the unit's RAM and EEPROM hold as far as the tool knows, and where the image on screen
// came from: the ground for marking unsent changes and for asking before they are lost.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/link/frames.h"

namespace dravo {

enum class ImageOrigin { Start, Unit, File };

class UnitMemory {
 public:
  using Block = std::array<std::uint8_t, BlockLength>;

  // A register block read from the unit. After EEPROM to RAM, a factory reset or RAM to
  // EEPROM the two memories hold the same.
  void unitRead(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom);
  // The image was replaced: by a block from the unit, or by a file.
  void imageReplaced(std::span<const std::uint8_t, BlockLength> image, ImageOrigin origin);
  void sentToRam() { ramChangedByTool_ = true; }  // a send went out: RAM differs from EEPROM
  void copiedToEeprom();                          // RAM to EEPROM was asked for

  // A whole block may go to the unit only when the image came from it or from a file.
  bool mayBeSentWhole() const { return origin_ != ImageOrigin::Start; }
  // Registers 2..32 of the image that the unit's RAM does not hold: against the last block
  // read, or, while none has been read, against the image as it came.
  std::vector<int> unsentRegisters(std::span<const std::uint8_t, BlockLength> image) const;
  // Changes that reached RAM but not EEPROM: gone when the ignition is switched off.
  bool unburned() const;
  bool ramKnown() const { return ram_.has_value(); }
  const std::optional<Block>& ram() const { return ram_; }  // the block last read

 private:
  static Block copy(std::span<const std::uint8_t, BlockLength> b);
  std::optional<Block> ram_, eeprom_;
  Block baseline_{};  // the image as it came, while RAM is unknown
  ImageOrigin origin_ = ImageOrigin::Start;
  bool ramChangedByTool_ = false;
};

}  // namespace dravo
