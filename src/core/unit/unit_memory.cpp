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
  // What the unit's RAM held as far as the tool knew, and with what was written since.
  KeptImages::Left left{copy(screen.bytes()), ram_.value_or(baseline_), {}};
  left.written = left.read;
  for (int n = FirstCompared; n <= LastCompared; ++n)
    if (const auto sent = read.sent.valueSent(n)) left.written[static_cast<std::size_t>(n)] = *sent;
  const std::vector<int> edits = differing(screen.bytes(), left.written);
  const UnitVerdict verdict = read.identity.verdict;
  const bool another = verdict == UnitVerdict::Other || verdict == UnitVerdict::ChangedElsewhere;
  if (another) {
    ramChangedByTool_ = false;  // that was of the unit, or the settings, before
    eeprom_.reset();
  }
  unitRead(block, read.ramEqualsEeprom);
  if (!read.sent.empty() && !read.ramEqualsEeprom) ramChangedByTool_ = true;  // the unit took them
  BlockTaken taken;
  switch (read.purpose) {
    case BlockPurpose::Asked:
      // Another unit's block as asked for: the image it replaces is kept for its unit.
      if (another && origin_ != ImageOrigin::Start) {
        taken.otherUnitAsked = true;
        anotherUnit(block, left, true, taken);
      }
      replace(screen, block);
      taken.screen = BlockTaken::Screen::Replaced;
      break;
    case BlockPurpose::Connection: taken = onConnection(block, left, verdict, screen); break;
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
// tool) is told, and replaces an image that came from a unit, the old one kept for its unit;
// a file or a text on the screen stays, its differences asked about.
BlockTaken UnitMemory::onConnection(const Block& block, const KeptImages::Left& left, UnitVerdict verdict,
                                    RegisterBlock& screen) {
  BlockTaken taken;
  if (origin_ == ImageOrigin::Start) {
    // What was typed before the unit first answered stays over its block, as unsent changes.
    const Block typed = copy(screen.bytes());
    taken.typedBefore = differing(typed, baseline_);
    replace(screen, block);
    for (int n : taken.typedBefore) screen[n] = typed[static_cast<std::size_t>(n)];
    taken.screen = BlockTaken::Screen::Replaced;
    return taken;
  }
  if (verdict == UnitVerdict::Same) return taken;  // as the tool left it: the image and its edits stay
  // An image from a unit the tool no longer knows counts as another unit's too.
  const bool fromUnit = origin_ == ImageOrigin::Unit;
  taken.otherUnit = fromUnit || verdict != UnitVerdict::FirstSight;
  taken.changedElsewhere = verdict == UnitVerdict::ChangedElsewhere;
  if (taken.otherUnit) {
    taken.previousUnit = left.read;
    taken.differ = differing(block, left.read);
    anotherUnit(block, left, fromUnit, taken);
  }
  if (fromUnit) {
    replace(screen, block);
    taken.screen = BlockTaken::Screen::Replaced;
  } else {
    taken.fileDiffer = differing(screen.bytes(), block);
    taken.fileDiffers = !taken.fileDiffer.empty();
  }
  return taken;
}

// A file or a text that stays on the screen loses nothing, and is not to be replaced by an
// offer: the unit behind the cable is still recognised, for the compare dialog.
void UnitMemory::anotherUnit(const Block& block, const KeptImages::Left& left, bool replacesScreen,
                             BlockTaken& taken) {
  taken.editsKept = replacesScreen && !differing(left.image, left.written).empty();
  const std::optional<Block> kept =
      kept_.anotherUnit(block, taken.editsKept ? std::optional(left) : std::nullopt);
  if (!kept || !replacesScreen) return;
  taken.offered = differing(*kept, block);
  if (taken.offered.empty()) kept_.takeBack(*kept);  // the unit holds them all: nothing to lose
}

void UnitMemory::takeBackKept(std::span<const std::uint8_t, BlockLength> image, RegisterBlock& screen) {
  const Block back = copy(image);  // IMAGE may be the kept one, gone once taken back
  if (!kept_.takeBack(back)) return;
  for (int n = FirstCompared; n <= LastCompared; ++n) screen[n] = back[static_cast<std::size_t>(n)];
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
