// What the unit's RAM and EEPROM hold as far as the tool knows, and where the image on screen
// came from: the ground for marking unsent changes and for asking before they are lost.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/protocol/frames.h"
#include "core/registers/register_block.h"
#include "core/unit/kept_images.h"
#include "core/unit/unit_block.h"

namespace dravo {

enum class ImageOrigin { Start, Unit, File };

// What became of a block from the unit.
struct BlockTaken {
  enum class Screen { Unchanged, Replaced, Merged } screen = Screen::Unchanged;
  // The unit holds something else than the tool last knew of it: another unit behind the
  // port, or one changed by another tool. The screen shows the unit's block, or keeps a file
  // or a text.
  bool otherUnit = false;
  bool changedElsewhere = false;  // the same unit (its diagnostic block says so), changed by another tool
  bool otherUnitAsked = false;    // the technician's read brought another unit's block
  // The image the unit's block replaced held unsent edits: kept for the unit it was shown for
  // (UnitMemory::kept).
  bool editsKept = false;
  // The unit that answered had an image kept when it left: the registers it holds otherwise
  // than the unit's block, to be offered back (ImageSource::KeptEditsTaken).
  std::vector<int> offered;
  // The screen holds a file or a text that differs from the unit: kept, its differences
  // framed as unsent.
  bool fileDiffers = false;
  // The first block of an image never filled: the registers typed before it, kept as unsent.
  std::vector<int> typedBefore;
  std::vector<int> differ;      // another unit: the registers (2..32) it holds otherwise
  std::vector<int> fileDiffer;  // a file or a text: the registers the unit holds otherwise
  std::optional<std::array<std::uint8_t, BlockLength>> previousUnit;  // another unit: what the tool knew
};

class UnitMemory {
 public:
  using Block = std::array<std::uint8_t, BlockLength>;

  // A register block from the unit, and what the screen's image becomes by it: the one place
  // where a block from the unit reaches the image.
  //   Asked         the unit's block replaces the image
  //   Connection    nothing held yet: the unit's block; the same unit (by the identity rule,
  //                 read.identity): the image and its edits stay; another unit: its block,
  //                 the old image kept for its unit; a file or text: kept, its differences
  //                 asked about
  //   ReadBack,     the unit's block, with every change the technician made and did not
  //   Emulation     send kept over it as an unsent change
  //   RestorePoint  the image stays
  // In every case STAVJ is the unit's: the unit sets its bits itself.
  BlockTaken take(const UnitBlockRead& read, RegisterBlock& screen);
  // After EEPROM to RAM, a factory reset or RAM to EEPROM the two memories hold the same.
  void unitRead(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom);
  // The technician takes the unit's settings over the file on screen.
  void takeUnitsImage(RegisterBlock& screen);
  // The images shown with unsent edits when another unit answered, one a unit.
  const KeptImages& kept() const { return kept_; }
  // The technician takes back IMAGE, offered as kept for the unit behind the cable: its
  // registers 2..32 come to the screen as unsent edits. Nothing, when it is kept no more.
  void takeBackKept(std::span<const std::uint8_t, BlockLength> image, RegisterBlock& screen);
  // The image was replaced: by a block from the unit, or by a file.
  void imageReplaced(std::span<const std::uint8_t, BlockLength> image, ImageOrigin origin);

  // A whole block may go to the unit only when the image came from it or from a file.
  bool mayBeSentWhole() const { return origin_ != ImageOrigin::Start; }
  // Registers 2..32 of the image that the unit's RAM does not hold: against the last block
  // read, or, while none has been read, against the image as it came.
  std::vector<int> unsentRegisters(std::span<const std::uint8_t, BlockLength> image) const;
  // Changes that reached RAM but not EEPROM: gone when the ignition is switched off. Known
  // only from the unit's answers: a send read back begins it, the read-back after RAM to
  // EEPROM ends it.
  bool unburned() const;
  bool ramKnown() const { return ram_.has_value(); }
  const std::optional<Block>& ram() const { return ram_; }  // the block last read

 private:
  static Block copy(std::span<const std::uint8_t, BlockLength> b);
  BlockTaken onConnection(const Block& block, const KeptImages::Left& left, UnitVerdict verdict,
                          RegisterBlock& screen);
  // Another unit's block: the image left, when it has edits, kept for its unit; what the unit
  // that answered had kept offered when the screen is to show its block.
  void anotherUnit(const Block& block, const KeptImages::Left& left, bool replacesScreen, BlockTaken& taken);
  void replace(RegisterBlock& screen, const Block& block);
  std::optional<Block> ram_, eeprom_;
  KeptImages kept_;
  Block baseline_{};  // the image as it came, while RAM is unknown
  ImageOrigin origin_ = ImageOrigin::Start;
  bool ramChangedByTool_ = false;
};

}  // namespace dravo
