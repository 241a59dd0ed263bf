#include "core/registers/unit_memory.h"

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
  struct Case {
    const char* what;
    bool sent;          // a send went out
    bool copied;        // RAM to EEPROM asked for
    int readFill;       // then a block read with this fill, or -1
    bool bothMemories;  // the read came after a command that made RAM and EEPROM alike
    bool unburned;
  };
  const Case cases[] = {
      {"nothing sent", false, false, -1, false, false},
      {"a send", true, false, -1, false, true},
      {"a send, read back", true, false, 3, false, true},
      {"a send, then copied", true, true, -1, false, false},
      {"copied and read back", true, true, 3, true, false},
      {"EEPROM to RAM read", true, false, 4, true, false},
  };
  for (const Case& c : cases) {
    UnitMemory m;
    m.unitRead(blockOf(1), true);
    if (c.sent) m.sentToRam();
    if (c.copied) m.copiedToEeprom();
    if (c.readFill >= 0) m.unitRead(blockOf(static_cast<std::uint8_t>(c.readFill)), c.bothMemories);
    EXPECT_EQ(m.unburned(), c.unburned) << c.what;
  }
  UnitMemory m;  // a RAM read that differs from the EEPROM read earlier
  m.unitRead(blockOf(1), true);
  m.unitRead(blockOf(2), false);
  EXPECT_TRUE(m.unburned());
}

}  // namespace
}  // namespace dravo
