// Which of the unit's blocks are kept as restore points: one rule, the window's and dravo-cli's.
#include <gtest/gtest.h>

#include "core/unit/screen_image.h"
#include "core/unit/unit_block.h"

namespace dravo {
namespace {

TEST(RestorePoints, TheBlocksAroundAChangeAreKeptByEveryProgramTheRestWhereEveryBlockIs) {
  struct Case {
    BlockPurpose purpose;
    bool byTheWindow, byTheCli;
  };
  const Case cases[] = {
      {BlockPurpose::RestorePoint, true, true},
      {BlockPurpose::ReadBack, true, true},
      {BlockPurpose::Asked, true, false},
      {BlockPurpose::Connection, true, false},  // another unit's block too, whatever it was read for
      {BlockPurpose::Emulation, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.purpose));
    EXPECT_EQ(keptAsRestorePoint(c.purpose, RestorePoints::EveryBlock), c.byTheWindow);
    EXPECT_EQ(keptAsRestorePoint(c.purpose, RestorePoints::AroundChanges), c.byTheCli);
    // The screen's image takes the rule for the block's source; what was read for it is the same.
    const ImageSource source = sourceOf(c.purpose);
    EXPECT_EQ(blockPurposeOf(source), c.purpose);
    EXPECT_EQ(stepsFor(source).keptAsRestorePoint, c.byTheWindow);
  }
}

}  // namespace
}  // namespace dravo
