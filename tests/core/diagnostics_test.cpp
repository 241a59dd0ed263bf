/*
 * Checks how raw diagnostic bytes and counts become display text, and how a service date and
 * mileage become single-byte writes, each with its own address. Numbers wider than a byte go low
 * byte first in both directions, so 123456 is 0x40, 0xE2, 0x01. The tests call free functions
 * directly, with no port or engine.
 */
#include <gtest/gtest.h>

#include "core/diagnostics/diagnostic_block.h"
#include "core/diagnostics/service_record.h"

namespace dravo {
namespace {

TEST(Diagnostics, RunningTime) {
  struct Case {
    std::uint32_t n;
    const char* text;
  };
  // One count is 96 seconds, cut to whole minutes, and a month is 30 days: 37500 counts are 1000
  // hours, or 41 days 16 hours, shown as 01/11 16:00.
  for (auto c : {Case{0, "00/00  00:00"}, Case{1, "00/00  00:01"}, Case{2, "00/00  00:03"},
                 Case{5, "00/00  00:08"}, Case{38, "00/00  01:00"}, Case{900, "00/01  00:00"},
                 Case{37500, "01/11  16:00"}, Case{16777215, "621/11  08:24"}})
    EXPECT_EQ(runningTimeText(c.n), c.text) << c.n;
}

TEST(Diagnostics, BlockDecoding) {
  DiagnosticBlock b{};
  b[0] = 0x02;
  b[33] = 0x03;
  auto d = decodeDiagnosticBlock(b);
  EXPECT_EQ(d.VJednotky, "0");
  EXPECT_EQ(d.RVyroby, "2000");
  EXPECT_EQ(d.PCelkem, "00/00  00:00");
  EXPECT_EQ(d.Servis, "00/00/00");
  EXPECT_EQ(d.mileage, 0u);
  b[1] = 21;
  b[3] = 255;
  b[10] = 0x40;
  b[11] = 0xE2;
  b[12] = 0x01;
  b[13] = 5;
  b[14] = 11;
  b[15] = 101;
  b[16] = 9;
  b[17] = 0xFF;
  // Error counters are byte pairs from byte 17 on, so counter 7 sits at 31 and 32: 1 + 2 * 256 =
  // 513.
  b[18] = 0xFF;
  b[31] = 0x01;
  b[32] = 0x02;
  d = decodeDiagnosticBlock(b);
  EXPECT_EQ(d.VJednotky, "21");
  EXPECT_EQ(d.RVyroby, "2255");
  EXPECT_EQ(d.mileage, 123456u);
  EXPECT_EQ(d.Servis, "05/11/101");
  EXPECT_EQ(d.CServisu, "9");
  EXPECT_EQ(d.errorCounters[0], "65535");
  EXPECT_EQ(d.errorCounters[7], "513");
}

TEST(Diagnostics, ServiceFrames) {
  const ServiceDate date{2024, 3, 9};
  const ServiceByte expected[] = {{0x5C, 9},    {0x5D, 3},    {0x5E, 0x18}, {0x5F, 4},
                                  {0x59, 0x40}, {0x5A, 0xE2}, {0x5B, 0x01}};
  for (int step = 0; step < ServiceFrameCount; ++step) {
    const auto b = serviceFrameFor(step, date, 123456);
    EXPECT_EQ(b.address, expected[step].address);
    EXPECT_EQ(b.value, expected[step].value);
  }
  EXPECT_EQ(serviceFrameFor(2, {2001, 1, 1}, 0).value, 0x01);
  // 2^24 sets only bit 24, above the three bytes sent, so the last frame carries 0.
  EXPECT_EQ(serviceFrameFor(6, date, 16777216).value, 0);
}

}  // namespace
}  // namespace dravo
