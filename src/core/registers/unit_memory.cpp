/*
 * Decides what each register block read from the unit does to the image on screen. The path runs
 * through take, which works out the technician's edits, records the block with unitRead and then
 * replaces, merges or keeps the image by the purpose of the read. The order matters: the old RAM
 * copy and the edits are taken first, because unitRead overwrites ram_ and the merge overwrites
 * the screen. The questions about unsent and unburned changes are answered from the same state.
 */
#include "core/registers/unit_memory.h"

#include <algorithm>

namespace dravo {

namespace {
// STAVJ is left out: the unit owns its other bits.
constexpr int FirstCompared = 2, LastCompared = 32;

// The result holds register numbers in ascending order, and the number is also the index into both
// blocks.
std::vector<int> differing(std::span<const std::uint8_t, BlockLength> a,
                           std::span<const std::uint8_t, BlockLength> b) {
  std::vector<int> differ;
  for (int n = FirstCompared; n <= LastCompared; ++n)
    if (a[static_cast<std::size_t>(n)] != b[static_cast<std::size_t>(n)]) differ.push_back(n);
  return differ;
}

bool contains(const std::vector<int>& list, int n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}
}  // namespace

BlockTaken UnitMemory::take(const UnitBlockRead& read, RegisterBlock& screen) {
  const Block block = copy(read.block);
  const std::optional<Block> known = ram_;
  // What the unit's RAM held as far as the tool knew, with what was written since.
  Block believed = known.value_or(baseline_);
  // Sent values count as held by the unit, so they are no longer edits. With 40 last read and 50
  // sent, a 50 on screen takes the unit's byte, while a 60 typed since is an edit and stays.
  for (int n = FirstCompared; n <= LastCompared; ++n)
    if (const auto sent = read.sent.valueSent(n)) believed[static_cast<std::size_t>(n)] = *sent;
  const std::vector<int> edits = differing(screen.bytes(), believed);
  unitRead(block, read.ramEqualsEeprom);
  if (!read.sent.empty() && !read.ramEqualsEeprom) ramChangedByTool_ = true;  // the unit took them
  BlockTaken taken;
  switch (read.purpose) {
    case BlockPurpose::Asked:
      replace(screen, block);
      taken.screen = BlockTaken::Screen::Replaced;
      break;
    // Two states pass for the same unit: the block last read, and that block with the sent values
    // laid over it.
    case BlockPurpose::Connection: {
      // As the tool left it, whether or not the last writes were read back.
      const bool same = known && (differing(block, *known).empty() || differing(block, believed).empty());
      taken = onConnection(block, same ? std::optional<Block>() : known, same, screen);
      break;
    }
    case BlockPurpose::ReadBack:
    case BlockPurpose::Emulation:
      for (int n = FirstCompared; n <= LastCompared; ++n)
        if (!contains(edits, n)) screen[n] = block[static_cast<std::size_t>(n)];
      // Only a start image becomes the unit's here; one from a file keeps its origin after the
      // merge.
      if (origin_ == ImageOrigin::Start) origin_ = ImageOrigin::Unit;
      taken.screen = BlockTaken::Screen::Merged;
      break;
    case BlockPurpose::RestorePoint: break;
  }
  // Done for every purpose, even those that keep the image, since the comparisons never look at
  // this register.
  screen[reg::STAVJ] = block[reg::STAVJ];
  return taken;
}

// Runs after unitRead, so ram_ already holds the new block and the earlier one has to come in as
// known.
BlockTaken UnitMemory::onConnection(const Block& block, const std::optional<Block>& known, bool sameUnit,
                                    RegisterBlock& screen) {
  BlockTaken taken;
  if (origin_ == ImageOrigin::Start) {
    replace(screen, block);
    taken.screen = BlockTaken::Screen::Replaced;
  } else if (sameUnit) {
    // The same unit, as the tool left it: the image and its edits stay.
  } else if (origin_ == ImageOrigin::Unit) {
    taken.otherUnit = true;
    taken.differ = differing(block, known.value_or(copy(screen.bytes())));
    // Saved before replace below, which overwrites the screen.
    beforeInterruption_ = copy(screen.bytes());
    ramChangedByTool_ = false;  // that belonged to the unit before
    // Otherwise unburned would compare this unit's RAM with the EEPROM of the one before.
    eeprom_.reset();
    replace(screen, block);
    taken.screen = BlockTaken::Screen::Replaced;
  } else {
    // An image from a file is left on screen, and only the differences are reported.
    taken.differ = differing(screen.bytes(), block);
    taken.fileDiffers = !taken.differ.empty();
  }
  return taken;
}

void UnitMemory::replace(RegisterBlock& screen, const Block& block) {
  screen.assign(block);
  imageReplaced(block, ImageOrigin::Unit);
}

void UnitMemory::takeUnitsImage(RegisterBlock& screen) {
  if (ram_) replace(screen, *ram_);
}

UnitMemory::Block UnitMemory::copy(std::span<const std::uint8_t, BlockLength> b) {
  Block out;
  std::copy(b.begin(), b.end(), out.begin());
  return out;
}

// Without ramEqualsEeprom the last known EEPROM copy stays, so unburned can compare the new RAM
// with it.
void UnitMemory::unitRead(std::span<const std::uint8_t, BlockLength> block, bool ramEqualsEeprom) {
  ram_ = copy(block);
  if (ramEqualsEeprom) {
    eeprom_ = ram_;
    ramChangedByTool_ = false;
  }
}

void UnitMemory::imageReplaced(std::span<const std::uint8_t, BlockLength> image, ImageOrigin origin) {
  origin_ = origin;
  baseline_ = copy(image);
}

std::vector<int> UnitMemory::unsentRegisters(std::span<const std::uint8_t, BlockLength> image) const {
  return differing(image, ram_ ? *ram_ : baseline_);
}

// While either memory is unknown, only the tool's own sends count as unburned. The + 1 makes the
// end exclusive, so register 32 is compared too.
bool UnitMemory::unburned() const {
  if (ramChangedByTool_) return true;
  if (!ram_ || !eeprom_) return false;
  return !std::equal(ram_->begin() + FirstCompared, ram_->begin() + LastCompared + 1,
                     eeprom_->begin() + FirstCompared);
}

}  // namespace dravo
