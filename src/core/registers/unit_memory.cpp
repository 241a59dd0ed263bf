#include "core/registers/unit_memory.h"

#include <algorithm>

namespace dravo {

namespace {
// STAVJ is left out: the unit owns its other bits.
constexpr int FirstCompared = 2, LastCompared = 32;
}  // namespace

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

void UnitMemory::copiedToEeprom() {
  ramChangedByTool_ = false;
  eeprom_.reset();  // known again from the read that follows
}

std::vector<int> UnitMemory::unsentRegisters(std::span<const std::uint8_t, BlockLength> image) const {
  const Block& against = ram_ ? *ram_ : baseline_;
  std::vector<int> differ;
  for (int n = FirstCompared; n <= LastCompared; ++n)
    if (image[static_cast<std::size_t>(n)] != against[static_cast<std::size_t>(n)]) differ.push_back(n);
  return differ;
}

bool UnitMemory::unburned() const {
  if (ramChangedByTool_) return true;
  if (!ram_ || !eeprom_) return false;
  return !std::equal(ram_->begin() + FirstCompared, ram_->begin() + LastCompared + 1,
                     eeprom_->begin() + FirstCompared);
}

}  // namespace dravo
