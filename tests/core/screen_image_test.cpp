#include "core/unit/screen_image.h"

#include <gtest/gtest.h>

#include "core/registers/register_names.h"

namespace dravo {
namespace {

RegisterImage imageWith(std::uint8_t tpsst, std::uint8_t fill) {
  RegisterImage b;
  b.fill(fill);
  b[0] = SOH;
  b[33] = ETX;
  b[reg::TPSST] = tpsst;
  return b;
}

BlockPurpose purposeOf(ImageSource source) {
  switch (source) {
    case ImageSource::UnitConnection: return BlockPurpose::Connection;
    case ImageSource::UnitReadBack: return BlockPurpose::ReadBack;
    case ImageSource::UnitEmulationEnd: return BlockPurpose::Emulation;
    case ImageSource::UnitRestorePoint: return BlockPurpose::RestorePoint;
    default: return BlockPurpose::Asked;
  }
}

// Every way a whole image reaches the screen, from a screen whose image came from a rising
// unit (TPSST bit 0 set), with a falling image: what the image, the TPS direction and the
// readout become, and what the window is told to do.
TEST(ScreenImage, EachSourceDecidesWhatFollows) {
  struct Case {
    ImageSource source;
    bool screenReplaced, rising, restorePoint, readNotice, readoutIsRecording;
  };
  const Case cases[] = {
      {ImageSource::UnitAsked, true, false, true, true, false},
      {ImageSource::UnitEmulationEnd, true, false, true, true, false},
      {ImageSource::UnitReadBack, true, false, true, false, false},
      {ImageSource::UnitConnection, true, false, true, false, false},
      {ImageSource::UnitRestorePoint, false, true, true, false, false},  // the image stays, and its direction
      {ImageSource::UnitsImageTaken, true, false, false, false, false},
      // A file, a copy and a text are unsent changes: the direction stays the unit's.
      {ImageSource::File, true, true, false, false, false},
      {ImageSource::CompareCopy, true, true, false, false, false},
      {ImageSource::TextImport, true, true, false, false, false},
      {ImageSource::HistoryRestore, true, true, false, false, false},
      {ImageSource::CoachProposal, true, true, false, false, false},
      {ImageSource::KeptEditsTaken, true, true, false, false, false},
      {ImageSource::Playback, false, true, false, false, true},
  };
  const RegisterImage risingUnit = imageWith(0x01, 7);
  const RegisterImage falling = imageWith(0x00, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.source));
    ScreenImage screen;
    const SentRegisters none;
    const UnitBlockRead first{risingUnit, BlockPurpose::Asked, false, none, {}};
    screen.change({ImageSource::UnitAsked, {}, &first});
    // The unit meanwhile holds the falling image; taken over a file, it is its last block read.
    const UnitBlockRead read{falling, purposeOf(c.source), false, none, {}};
    if (c.source == ImageSource::UnitsImageTaken) {
      screen.change({ImageSource::UnitAsked, {}, &read});
      screen.change({ImageSource::File, risingUnit});
    }
    if (c.source == ImageSource::KeptEditsTaken) {  // edits kept when another unit answered, offered back
      screen.block().assign(falling);
      const RegisterImage otherUnit = imageWith(0x01, 3);
      const IdentityJudgement another{UnitVerdict::Other, false, {}};
      const UnitBlockRead other{otherUnit, BlockPurpose::Connection, false, none, another};
      const UnitBlockRead back{risingUnit, BlockPurpose::Connection, false, none, another};
      screen.change({ImageSource::UnitConnection, {}, &other});
      ASSERT_FALSE(screen.change({ImageSource::UnitConnection, {}, &back}).taken.offered.empty());
    }
    const ScreenImage::Outcome out = screen.change({c.source, falling, &read});
    EXPECT_EQ(out.steps.keptAsRestorePoint, c.restorePoint);
    EXPECT_EQ(out.steps.showsReadNotice, c.readNotice);
    EXPECT_EQ(screen.block()[5] == 9, c.screenReplaced);
    EXPECT_EQ(screen.tpsRising(), c.rising);
    EXPECT_EQ(screen.readoutImage()[5], c.readoutIsRecording || c.screenReplaced ? 9 : 7);
    EXPECT_EQ(screen.readoutTpsRising(), c.readoutIsRecording ? false : c.rising);
    screen.leavePlayback();  // the readout judges against the screen's image again
    EXPECT_EQ(screen.readoutImage()[5], screen.block()[5]);
    EXPECT_EQ(screen.readoutTpsRising(), screen.tpsRising());
  }
}

}  // namespace
}  // namespace dravo
