#include "core/unit/kept_images.h"

#include <algorithm>

namespace dravo {

namespace {
constexpr int FirstCompared = 2, LastCompared = 32;  // STAVJ is the unit's own
}  // namespace

bool KeptImages::recognises(const Left& unit, std::span<const std::uint8_t, BlockLength> block) {
  for (int n = FirstCompared; n <= LastCompared; ++n) {
    const auto at = static_cast<std::size_t>(n);
    if (block[at] != unit.read[at] && block[at] != unit.written[at]) return false;
  }
  return true;
}

// The newest first: of two units alike by their blocks, the one seen last. The unit that
// just left is not the one that answered, whatever its block.
std::optional<KeptImages::Id> KeptImages::recognised(std::span<const std::uint8_t, BlockLength> block) const {
  for (auto k = kept_.rbegin(); k != kept_.rend(); ++k)
    if (k->id != behind_ && recognises(k->unit, block)) return k->id;
  return std::nullopt;
}

std::optional<KeptImages::Block> KeptImages::anotherUnit(std::span<const std::uint8_t, BlockLength> block,
                                                         const std::optional<Left>& left) {
  const std::optional<Id> answered = recognised(block);
  if (left) keep(*left, answered);
  behind_ = answered;
  if (const Kept* k = find(answered)) return k->unit.image;
  return std::nullopt;
}

// The unit's earlier image gives way to its newer one: the image it was recognised by when it
// answered, and any its block as last read is recognised by; never the image of the unit
// that answered, which is to be offered.
void KeptImages::keep(const Left& left, std::optional<Id> answered) {
  std::erase_if(kept_, [&](const Kept& k) {
    return k.id != answered && (k.id == behind_ || recognises(k.unit, left.read));
  });
  kept_.push_back({nextId_++, left});
  if (kept_.size() <= MaxUnits) return;
  const auto oldest =
      std::find_if(kept_.begin(), kept_.end(), [&](const Kept& k) { return k.id != answered; });
  kept_.erase(oldest);
}

const KeptImages::Kept* KeptImages::find(std::optional<Id> id) const {
  if (!id) return nullptr;
  const auto k = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& kept) { return kept.id == *id; });
  return k == kept_.end() ? nullptr : &*k;
}

const KeptImages::Block* KeptImages::behindCable() const {
  const Kept* k = find(behind_);
  return k ? &k->unit.image : nullptr;
}

const KeptImages::Block* KeptImages::newest() const {
  return kept_.empty() ? nullptr : &kept_.back().unit.image;
}

bool KeptImages::takeBack(std::span<const std::uint8_t, BlockLength> image) {
  const Block* kept = behindCable();
  if (!kept || !std::equal(kept->begin(), kept->end(), image.begin())) return false;
  std::erase_if(kept_, [&](const Kept& k) { return k.id == *behind_; });
  behind_.reset();
  return true;
}

}  // namespace dravo
