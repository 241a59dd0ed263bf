#include "core/unit/block_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace dravo {
namespace {

using Next = BlockAgreement::Next;

std::array<std::uint8_t, BlockLength> filled(std::uint8_t v) {
  std::array<std::uint8_t, BlockLength> b;
  b.fill(v);
  return b;
}

// Each read of a request as a letter: a, b, c whole blocks (same letter, same bytes), d
// damaged, t timed out. The verdict after the last read.
TEST(BlockAgreement, Sequences) {
  struct Case {
    const char* reads;
    Next last;
  };
  const Case cases[] = {
      {"a", Next::AskAgain},
      {"aa", Next::Accept},
      {"ab", Next::AskAgain},
      {"abb", Next::Accept},
      {"abc", Next::GiveUpNoAgreement},
      {"da", Next::AskAgain},
      {"daa", Next::Accept},
      {"ada", Next::GiveUpNoAgreement},
      {"t", Next::AskAgain},
      {"tt", Next::GiveUpNoAnswer},
      {"tata", Next::Accept},
      {"btatt", Next::GiveUpNoAnswer},
      {"ta", Next::AskAgain},
      {"tat", Next::AskAgain},
  };
  for (const Case& c : cases) {
    BlockAgreement agreement;
    Next next = Next::AskAgain;
    for (const char* r = c.reads; *r; ++r) {
      if (*r == 't')
        next = agreement.timedOut();
      else if (*r == 'd')
        next = agreement.damaged();
      else
        next = agreement.answered(filled(static_cast<std::uint8_t>(*r)));
    }
    EXPECT_EQ(next, c.last) << c.reads;
  }
}

TEST(SentRegisters, ComparesTheLastValueSentToEachRegisterButStavj) {
  SentRegisters sent;
  EXPECT_TRUE(sent.empty());
  auto block = filled(0);
  block[0] = SOH;
  block[33] = ETX;
  sent.record(1, 0x40);  // STAVJ: the unit owns its other bits
  EXPECT_TRUE(sent.empty());
  sent.record(21, 50);
  sent.record(21, 60);  // the later write counts
  sent.record(33, 1);   // past the registers: ignored
  block[21] = 60;
  EXPECT_TRUE(sent.compare(block).empty());
  block[21] = 61;
  const auto differ = sent.compare(block);
  ASSERT_EQ(differ.size(), 1u);
  EXPECT_EQ(differ[0].registerNumber, 21);
  EXPECT_EQ(differ[0].sent, 60);
  EXPECT_EQ(differ[0].held, 61);

  sent.clear();
  auto image = filled(9);
  sent.recordBlock(image);
  EXPECT_EQ(sent.size(), 31u);  // registers 2..32
  image[1] = 0;
  image[32] = 8;
  ASSERT_EQ(sent.compare(image).size(), 1u);
}

}  // namespace
}  // namespace dravo
