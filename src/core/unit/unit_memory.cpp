#include "core/unit/unit_memory.h"

#include <algorithm>

namespace dravo {

namespace {
// STAVJ is left out: the unit owns its other bits.
constexpr int FirstCompared = 2, LastCompared = 32;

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
  // What the unit's RAM held as far as the tool knew, with what was written since.
  Block believed = ram_.value_or(baseline_);
  for (int n = FirstCompared; n <= LastCompared; ++n)
    if (const auto sent = read.sent.valueSent(n)) believed[static_cast<std::size_t>(n)] = *sent;
  const std::vector<int> edits = differing(screen.bytes(), believed);
  const std::optional<Block> known = ram_;
  const UnitVerdict verdict = read.identity.verdict;
  if (verdict == UnitVerdict::Other || verdict == UnitVerdict::ChangedElsewhere) {
    ramChangedByTool_ = false;  // that was of the unit, or the settings, before
    eeprom_.reset();
  }
  unitRead(block, read.ramEqualsEeprom);
  if (!read.sent.empty() && !read.ramEqualsEeprom) ramChangedByTool_ = true;  // the unit took them
  BlockTaken taken;
  switch (read.purpose) {
    case BlockPurpose::Asked:
      // Another unit's block as asked for: the image it replaces is kept aside, edits and all.
      if ((verdict == UnitVerdict::Other || verdict == UnitVerdict::ChangedElsewhere) &&
          origin_ != ImageOrigin::Start) {
        beforeInterruption_ = copy(screen.bytes());
        taken.keptAside = true;
      }
      replace(screen, block);
      taken.screen = BlockTaken::Screen::Replaced;
      break;
    case BlockPurpose::Connection: taken = onConnection(block, known, verdict, screen); break;
    case BlockPurpose::ReadBack:
    case BlockPurpose::Emulation:
      for (int n = FirstCompared; n <= LastCompared; ++n)
        if (!contains(edits, n)) screen[n] = block[static_cast<std::size_t>(n)];
      if (origin_ == ImageOrigin::Start) origin_ = ImageOrigin::Unit;
      taken.screen = BlockTaken::Screen::Merged;
      break;
    case BlockPurpose::RestorePoint: break;
  }
  screen[reg::STAVJ] = block[reg::STAVJ];
  return taken;
}

// The same unit keeps the image and its edits. The unit of another (or one changed by another
// tool) is told, and replaces an image that came from a unit, the old one kept aside; a file
// or a text on the screen stays, its differences asked about.
BlockTaken UnitMemory::onConnection(const Block& block, const std::optional<Block>& known,
                                    UnitVerdict verdict, RegisterBlock& screen) {
  BlockTaken taken;
  if (origin_ == ImageOrigin::Start) {
    replace(screen, block);
    taken.screen = BlockTaken::Screen::Replaced;
    return taken;
  }
  if (verdict == UnitVerdict::Same) return taken;  // as the tool left it: the image and its edits stay
  // An image from a unit the tool no longer knows counts as another unit's too.
  const bool fromUnit = origin_ == ImageOrigin::Unit;
  taken.otherUnit = fromUnit || verdict != UnitVerdict::FirstSight;
  taken.changedElsewhere = verdict == UnitVerdict::ChangedElsewhere;
  if (taken.otherUnit) {
    taken.previousUnit = known.value_or(copy(screen.bytes()));
    taken.differ = differing(block, *taken.previousUnit);
  }
  if (fromUnit) {
    beforeInterruption_ = copy(screen.bytes());
    replace(screen, block);
    taken.screen = BlockTaken::Screen::Replaced;
  } else {
    taken.fileDiffer = differing(screen.bytes(), block);
    taken.fileDiffers = !taken.fileDiffer.empty();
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

bool UnitMemory::unburned() const {
  if (ramChangedByTool_) return true;
  if (!ram_ || !eeprom_) return false;
  return !std::equal(ram_->begin() + FirstCompared, ram_->begin() + LastCompared + 1,
                     eeprom_->begin() + FirstCompared);
}

}  // namespace dravo
