/*
 * Applies a new image to the screen according to where it came from. The source first decides the
 * steps; then either the recording's image is set and the screen left alone, or the screen's block
 * is replaced and memory_ brought in as the source requires. The throttle direction is kept apart
 * from the block, because some sources replace the block without changing the direction.
 */
#include "core/unit/screen_image.h"

#include "core/registers/bits.h"
#include "core/registers/register_names.h"

namespace dravo {

ImageSource sourceOf(BlockPurpose purpose) {
  switch (purpose) {
    case BlockPurpose::Asked: return ImageSource::UnitAsked;
    case BlockPurpose::Connection: return ImageSource::UnitConnection;
    case BlockPurpose::ReadBack: return ImageSource::UnitReadBack;
    case BlockPurpose::Emulation: return ImageSource::UnitEmulationEnd;
    case BlockPurpose::RestorePoint: break;
  }
  // Also the answer for RestorePoint, which breaks out of the switch.
  return ImageSource::UnitRestorePoint;
}

// The inverse of sourceOf. Sources that are not a block read, UnitsImageTaken among them, give
// nullopt.
std::optional<BlockPurpose> blockPurposeOf(ImageSource source) {
  switch (source) {
    case ImageSource::UnitAsked: return BlockPurpose::Asked;
    case ImageSource::UnitConnection: return BlockPurpose::Connection;
    case ImageSource::UnitReadBack: return BlockPurpose::ReadBack;
    case ImageSource::UnitEmulationEnd: return BlockPurpose::Emulation;
    case ImageSource::UnitRestorePoint: return BlockPurpose::RestorePoint;
    default: return std::nullopt;
  }
}

namespace {
ImageChangeSteps screenStepsFor(ImageSource source) {
  using S = ImageSource;
  switch (source) {
    case S::UnitAsked:
    case S::UnitEmulationEnd: return {true, true, false, true};
    case S::UnitConnection:
    case S::UnitReadBack:
    case S::UnitRestorePoint:
    case S::UnitsImageTaken: return {true, true, false, false};
    case S::File:
    case S::CompareCopy:
    case S::TextImport:
    case S::HistoryRestore:
    case S::CoachProposal:
    case S::KeptEditsTaken: return {true, false, false, false};
    // Playback takes no steps, which is what sends its image to recording_ in change.
    case S::Playback: break;
  }
  return {false, false, false, false};
}
}  // namespace

ImageChangeSteps stepsFor(ImageSource source) {
  ImageChangeSteps steps = screenStepsFor(source);
  const std::optional<BlockPurpose> read = blockPurposeOf(source);
  // Overwrites whatever screenStepsFor gave for this step. The && keeps read from being
  // dereferenced when the source is no block read.
  steps.keptAsRestorePoint = read && keptAsRestorePoint(*read, RestorePoints::EveryBlock);
  return steps;
}

bool ScreenImage::directionOf(std::span<const std::uint8_t, BlockLength> image) {
  // Only bit 0 counts: a register value of 5 gives true, 4 gives false.
  return TestBit(image[reg::TPSST], 0);
}

ScreenImage::Outcome ScreenImage::change(const ImageChange& change) {
  const ImageChangeSteps steps = stepsFor(change.source);
  if (!steps.replacesScreenImage) {
    // The previous recording image is discarded; block_, memory_ and tpsRising_ stay as they were.
    recording_.emplace().assign(change.image);
    return {steps, {}};
  }
  const BlockTaken taken = replace(change);
  // Must follow replace, since the direction is taken from the new contents of block_. For a file
  // or an import the earlier direction stands.
  if (steps.tpsDirectionFromImage) tpsRising_ = directionOf(block_.bytes());
  return {steps, taken};
}

BlockTaken ScreenImage::replace(const ImageChange& change) {
  switch (change.source) {
    case ImageSource::UnitsImageTaken: memory_.takeUnitsImage(block_); return {};
    case ImageSource::KeptEditsTaken: memory_.takeBackKept(change.image, block_); return {};
    case ImageSource::File:
      block_.assign(change.image);
      // block_ is assigned first because memory_ is given its bytes.
      memory_.imageReplaced(block_.bytes(), ImageOrigin::File);
      return {};
    case ImageSource::CompareCopy:
    case ImageSource::TextImport:
    case ImageSource::HistoryRestore:
    case ImageSource::CoachProposal: block_.assign(change.image); return {};  // unsent changes
    // The block reads come here. change.read must be set for them; change.image is not used.
    default: return memory_.take(*change.read, block_);
  }
}

RegisterBlock ScreenImage::unitImage() const {
  // Until memory_ holds the unit's RAM, the screen's own block is returned in its place.
  if (!memory_.ram()) return block_;
  RegisterBlock unit;
  unit.assign(*memory_.ram());
  return unit;
}

bool ScreenImage::readoutTpsRising() const {
  // While a recording image is present its direction wins, and tpsRising_ is kept for when there
  // is none.
  return recording_ ? directionOf(recording_->bytes()) : tpsRising_;
}

}  // namespace dravo
