// The register image on the screen and every way it changes as a whole: a block from the
// unit, a file, a copy from the compare dialog, a text, a recording played back. One
// function takes the new image and where it came from, and says what follows.
#pragma once

#include <optional>

#include "core/registers/register_block.h"
#include "core/registers/register_text.h"
#include "core/unit/unit_block.h"
#include "core/unit/unit_memory.h"

namespace dravo {

enum class ImageSource {
  UnitAsked,         // "Načíst z ŘJ"
  UnitConnection,    // read first whenever the link starts or comes back
  UnitReadBack,      // read back after a send, a reset or an EEPROM copy
  UnitEmulationEnd,  // read at the end of an emulation test
  UnitRestorePoint,  // read before a request that overwrites the unit
  UnitsImageTaken,   // the technician takes the unit's last block over the screen's
  File,              // a *.cfg file opened
  CompareCopy,       // registers copied in the compare dialog
  TextImport,        // a register text read in the compare dialog
  HistoryRestore,    // an image from the vehicle's history, put back as unsent changes
  CoachProposal,     // a limit the drive's coach proposes, taken as an unsent change
  KeptEditsTaken,    // the image kept for the unit behind the cable, taken back as unsent changes
  Playback,          // a recording played back: its image, for the readout only
};

ImageSource sourceOf(BlockPurpose purpose);
// Why the block of a Unit* source was read; none for the other sources.
std::optional<BlockPurpose> blockPurposeOf(ImageSource source);

// What follows from a change, by its source.
struct ImageChangeSteps {
  bool replacesScreenImage = true;  // false: only the readout's reference changes
  // The region highlight's TPS direction follows bit 0 of the image's TPSST. Only the unit's
  // own block (and the status page's "zapisz") sets it: a file, a copy or a text on the
  // screen is a set of unsent changes and leaves it as it was.
  bool tpsDirectionFromImage = false;
  // The unit's block is kept on disk before it is taken: the restore-point rule of a program
  // that keeps every block (keptAsRestorePoint).
  bool keptAsRestorePoint = false;
  bool showsReadNotice = false;  // "dane naczytane" for two seconds
};

ImageChangeSteps stepsFor(ImageSource source);

struct ImageChange {
  ImageSource source;
  RegisterImage image{};                // everything but a block from the unit
  const UnitBlockRead* read = nullptr;  // the Unit* sources but UnitsImageTaken
};

class ScreenImage {
 public:
  struct Outcome {
    ImageChangeSteps steps;
    BlockTaken taken;  // what a block from the unit did
  };
  Outcome change(const ImageChange& change);
  void leavePlayback() { recording_.reset(); }

  RegisterBlock& block() { return block_; }  // edited register by register by the editor
  const RegisterBlock& block() const { return block_; }
  const UnitMemory& memory() const { return memory_; }
  std::size_t unsentCount() const { return memory_.unsentRegisters(block_.bytes()).size(); }

  // What the unit drives with: its last block read, not the screen's unsent edits; the
  // screen's image while no block has been read.
  RegisterBlock unitImage() const;
  bool tpsRising() const { return tpsRising_; }
  void confirmTpsDirection() { tpsRising_ = directionOf(block_.bytes()); }  // status page "zapisz"

  // What the live readout judges against: a recording played back shows its own unit.
  const RegisterBlock& readoutImage() const { return recording_ ? *recording_ : block_; }
  bool readoutTpsRising() const;

  static bool directionOf(std::span<const std::uint8_t, BlockLength> image);

 private:
  BlockTaken replace(const ImageChange& change);

  RegisterBlock block_;
  UnitMemory memory_;
  bool tpsRising_ = true;
  std::optional<RegisterBlock> recording_;
};

}  // namespace dravo
