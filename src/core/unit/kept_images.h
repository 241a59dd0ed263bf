// The screen's image with its unsent edits, kept for the unit it was shown for when another
// unit answered ("před přerušením"): one image a unit, so that one unit's edits never give
// way to another's, and each unit's come back to it, offered, when it answers again.
//
// A unit is recognised by its block: each of registers 2..32 as the tool last read the unit's
// RAM, or as written to it since (a write may or may not have been taken). Twins, two units
// that hold the same settings, are one unit by their blocks; which of them answered is the
// identity rule's to say, so the unit that just left is never taken for the one that answered.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/protocol/frames.h"

namespace dravo {

class KeptImages {
 public:
  using Block = std::array<std::uint8_t, BlockLength>;
  // Units kept at most; the one kept longest ago gives way first. A bench sees a few cars on
  // one cable in a day, and an edit left unsent on a unit not seen for eight others has gone
  // with its car; each more unit kept is one more that a new unit's block (units fresh from
  // the factory are alike) could be taken for.
  static constexpr std::size_t MaxUnits = 8;

  // The unit that left, as the tool knew it, and the screen's image with its edits.
  struct Left {
    Block image;
    Block read;     // its RAM as last read
    Block written;  // the same with what was written to it since
  };

  // Another unit answered with BLOCK. LEFT, when the image held edits for the unit that left,
  // is kept in place of that unit's earlier one. Returns the image kept for the unit that
  // answered, now the unit behind the cable, if there is one: the edits to offer back.
  std::optional<Block> anotherUnit(std::span<const std::uint8_t, BlockLength> block,
                                   const std::optional<Left>& left);
  const Block* behindCable() const;  // the image kept for the unit behind the cable
  const Block* newest() const;       // the image kept last
  // The image kept for the unit behind the cable, when it is still IMAGE, is no longer kept:
  // it goes back to the screen. False when it is not.
  bool takeBack(std::span<const std::uint8_t, BlockLength> image);

 private:
  using Id = std::uint64_t;
  struct Kept {
    Id id;
    Left unit;
  };
  static bool recognises(const Left& unit, std::span<const std::uint8_t, BlockLength> block);
  std::optional<Id> recognised(std::span<const std::uint8_t, BlockLength> block) const;
  void keep(const Left& left, std::optional<Id> answered);
  const Kept* find(std::optional<Id> id) const;

  std::vector<Kept> kept_;  // the oldest first
  Id nextId_ = 1;
  std::optional<Id> behind_;  // the unit behind the cable, when an image is kept for it
};

}  // namespace dravo
