#include "core/unit/unit_memory.h"

#include <gtest/gtest.h>

namespace dravo {
namespace {

using Block = UnitMemory::Block;

Block blockOf(std::uint8_t fill) {
  Block b;
  b.fill(fill);
  b[0] = SOH;
  b[33] = ETX;
  return b;
}

TEST(UnitMemory, OriginDecidesWhetherTheWholeImageMayBeSent) {
  UnitMemory m;
  EXPECT_FALSE(m.mayBeSentWhole());
  m.imageReplaced(blockOf(1), ImageOrigin::File);
  EXPECT_TRUE(m.mayBeSentWhole());
  UnitMemory read;
  read.unitRead(blockOf(2), false);  // a read that only checks sends leaves the origin
  EXPECT_FALSE(read.mayBeSentWhole());
  read.imageReplaced(blockOf(2), ImageOrigin::Unit);
  EXPECT_TRUE(read.mayBeSentWhole());
}

TEST(UnitMemory, UnsentRegistersAgainstRamOrTheImageAsItCame) {
  UnitMemory m;
  Block image = blockOf(0);
  image[5] = 9;
  m.imageReplaced(blockOf(0), ImageOrigin::Start);
  EXPECT_EQ(m.unsentRegisters(image), std::vector<int>{5});  // RAM unknown: against the start
  m.unitRead(blockOf(0), false);
  image[1] = 0xFF;  // STAVJ: the unit's own bits, never counted
  image[32] = 1;
  EXPECT_EQ(m.unsentRegisters(image), (std::vector<int>{5, 32}));
  m.unitRead(image, false);
  EXPECT_TRUE(m.unsentRegisters(image).empty());
}

TEST(UnitMemory, ChangesNotInEeprom) {
  // Only the unit's answers count: a send is known to be in RAM when it is read back, and in
  // EEPROM when the read after the copy comes.
  struct Case {
    const char* what;
    bool eepromKnown;  // the first read came after a command that made RAM and EEPROM alike
    bool sentAndReadBack;
    int thenFill;       // then a block read with this fill, or -1
    bool bothMemories;  // the read came after a command that made RAM and EEPROM alike
    bool unburned;
  };
  const Case cases[] = {
      {"nothing sent", true, false, -1, false, false},
      {"a send read back", true, true, -1, false, true},
      {"a send read back, the EEPROM never seen", false, true, -1, false, true},
      {"a send, then a read of the same", true, true, 3, false, true},
      {"a send, then the copy read back", true, true, 3, true, false},
      {"EEPROM to RAM read", true, false, 4, true, false},
  };
  for (const Case& c : cases) {
    UnitMemory m;
    RegisterBlock screen;
    m.unitRead(blockOf(1), c.eepromKnown);
    SentRegisters sent;
    sent.record(reg::VolDorMax, 3);
    if (c.sentAndReadBack) m.take({blockOf(3), BlockPurpose::ReadBack, false, sent, {}}, screen);
    if (c.thenFill >= 0)
      m.take({blockOf(static_cast<std::uint8_t>(c.thenFill)), BlockPurpose::ReadBack, c.bothMemories, {}, {}},
             screen);
    EXPECT_EQ(m.unburned(), c.unburned) << c.what;
  }
  UnitMemory m;  // a RAM read that differs from the EEPROM read earlier
  m.unitRead(blockOf(1), true);
  m.unitRead(blockOf(2), false);
  EXPECT_TRUE(m.unburned());
}

// What was not in the EEPROM of one unit is nothing of the next one's, whatever the screen holds.
TEST(UnitMemory, ChangesNotInEepromStayWithTheirUnit) {
  for (const ImageOrigin origin : {ImageOrigin::Unit, ImageOrigin::File}) {
    UnitMemory m;
    RegisterBlock screen;
    screen.assign(blockOf(1));
    m.unitRead(blockOf(1), true);
    m.imageReplaced(blockOf(1), origin);
    SentRegisters sent;
    sent.record(reg::VolDorMax, 3);
    m.take({blockOf(3), BlockPurpose::ReadBack, false, sent, {UnitVerdict::Same, false, {}}}, screen);
    ASSERT_TRUE(m.unburned());
    m.take({blockOf(7), BlockPurpose::Connection, false, {}, {UnitVerdict::Other, false, {}}}, screen);
    EXPECT_FALSE(m.unburned()) << static_cast<int>(origin);
  }
}

// STAVJ holds bits the unit sets itself: they never make a change to burn or to send.
TEST(UnitMemory, StavjIsLeftOutOfEveryComparison) {
  UnitMemory m;
  Block eeprom = blockOf(1);
  eeprom[reg::STAVJ] = 0x05;
  m.unitRead(eeprom, true);
  Block ram = eeprom;
  ram[reg::STAVJ] = 0x45;
  m.unitRead(ram, false);
  EXPECT_FALSE(m.unburned());
  RegisterBlock screen;
  screen.assign(ram);
  screen[reg::STAVJ] = 0x80;
  EXPECT_TRUE(m.unsentRegisters(screen.bytes()).empty());
}

}  // namespace
}  // namespace dravo

namespace dravo {
namespace {

// What a block from the unit does to the screen, by why it was read and where the screen's
// image came from. The screen starts as unit A's block (fill 1) or a file (fill 5), with one
// edit (HraNapLambda 60) and, for read-backs, one register sent (VolDorMax 90).
// Typed while the unit had not answered yet (it was off, or its first read failed): its first
// block fills the image, and what was typed stays over it as unsent changes.
TEST(UnitMemory, WhatWasTypedBeforeTheFirstBlockStaysOverIt) {
  UnitMemory m;
  RegisterBlock screen;
  screen[reg::HraNapLambda] = 60;
  IdentityJudgement first;
  const SentRegisters none;
  const Block unit = blockOf(2);
  const BlockTaken taken = m.take({unit, BlockPurpose::Connection, false, none, first}, screen);
  EXPECT_EQ(taken.typedBefore, std::vector{reg::HraNapLambda});
  EXPECT_EQ(screen[reg::HraNapLambda], 60);
  EXPECT_EQ(screen[reg::CasIgnLambdy], 2);
  EXPECT_EQ(m.unsentRegisters(screen.bytes()), std::vector{reg::HraNapLambda});
}

TEST(UnitMemory, ABlockFromTheUnitGoesToTheImageByItsPurpose) {
  struct Case {
    const char* what;
    ImageOrigin origin;
    BlockPurpose purpose;
    std::uint8_t unitFill;  // what the unit holds now
    bool sentVolDorMax;
    std::uint8_t castIgn, hraNap;  // the screen afterwards: an untouched register, the edit
    bool otherUnit, fileDiffers;
    std::size_t unsentAfter;
    UnitVerdict verdict = UnitVerdict::Same;  // the identity rule's, as the engine gives it
  };
  const Case cases[] = {
      {"asked: replaces, edit gone", ImageOrigin::Unit, BlockPurpose::Asked, 2, false, 2, 2, false, false, 0},
      {"never filled: the unit's", ImageOrigin::Start, BlockPurpose::Connection, 2, false, 2, 2, false, false,
       0, UnitVerdict::FirstSight},
      {"same unit again: edits stay", ImageOrigin::Unit, BlockPurpose::Connection, 1, false, 1, 60, false,
       false, 1},
      {"another unit: its block", ImageOrigin::Unit, BlockPurpose::Connection, 2, false, 2, 2, true, false, 0,
       UnitVerdict::Other},
      {"changed by another tool: its block", ImageOrigin::Unit, BlockPurpose::Connection, 2, false, 2, 2,
       true, false, 0, UnitVerdict::ChangedElsewhere},
      {"a file: kept, differences unsent", ImageOrigin::File, BlockPurpose::Connection, 2, false, 5, 60,
       false, true, 31, UnitVerdict::FirstSight},
      {"a file, another unit: told, the file kept", ImageOrigin::File, BlockPurpose::Connection, 2, false, 5,
       60, true, true, 31, UnitVerdict::Other},
      {"a file, the same unit: nothing asked", ImageOrigin::File, BlockPurpose::Connection, 2, false, 5, 60,
       false, false, 31},
      {"read-back: edit kept over it", ImageOrigin::Unit, BlockPurpose::ReadBack, 3, true, 3, 60, false,
       false, 1},
      {"emulation end: edit kept", ImageOrigin::Unit, BlockPurpose::Emulation, 3, false, 3, 60, false, false,
       1},
      {"restore point: nothing moves", ImageOrigin::Unit, BlockPurpose::RestorePoint, 1, false, 1, 60, false,
       false, 1},
  };
  for (const Case& c : cases) {
    UnitMemory m;
    RegisterBlock screen;
    const Block start = blockOf(c.origin == ImageOrigin::File ? 5 : 1);
    if (c.origin != ImageOrigin::Start) {
      screen.assign(start);
      if (c.origin == ImageOrigin::Unit) m.unitRead(start, false);
      m.imageReplaced(start, c.origin);
      screen[reg::HraNapLambda] = 60;
    }
    SentRegisters sent;
    if (c.sentVolDorMax) {
      screen[reg::VolDorMax] = 90;
      sent.record(reg::VolDorMax, 90);
    }
    Block unit = blockOf(c.unitFill);
    unit[reg::STAVJ] = 0x85;
    if (c.sentVolDorMax) unit[reg::VolDorMax] = 90;
    const BlockTaken taken = m.take({unit, c.purpose, false, sent, {c.verdict, false, {}}}, screen);
    EXPECT_EQ(screen[reg::CasIgnLambdy], c.castIgn) << c.what;
    EXPECT_EQ(screen[reg::HraNapLambda], c.origin == ImageOrigin::Start ? 2 : c.hraNap) << c.what;
    EXPECT_EQ(screen[reg::STAVJ], 0x85) << c.what;  // always the unit's
    EXPECT_EQ(taken.otherUnit, c.otherUnit) << c.what;
    EXPECT_EQ(taken.changedElsewhere, c.verdict == UnitVerdict::ChangedElsewhere) << c.what;
    EXPECT_EQ(taken.fileDiffers, c.fileDiffers) << c.what;
    EXPECT_EQ(m.unsentRegisters(screen.bytes()).size(), c.unsentAfter) << c.what;
    if (c.otherUnit) {
      ASSERT_TRUE(taken.previousUnit) << c.what;
      EXPECT_EQ(taken.differ.size(), 31u) << c.what;
      const Block* kept = m.kept().newest();
      EXPECT_EQ(kept != nullptr, c.origin == ImageOrigin::Unit) << c.what;  // a file stays on the screen
      if (kept) {
        EXPECT_EQ((*kept)[reg::HraNapLambda], 60) << c.what;  // kept with its edit
      }
      EXPECT_EQ(taken.editsKept, kept != nullptr) << c.what;
    }
  }
}

}  // namespace
}  // namespace dravo
