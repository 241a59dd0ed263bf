/*
 * Pins the exact bytes and values given by the frame builders, the frame acceptance tests, the bit
 * helpers, the register block's encodings and the port name mapping. The tests call these
 * functions directly and compare with literals, so a changed constant or encoding shows up as a
 * wrong byte or text. They share no state and need no line, timer or engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/protocol/frames.h"
#include "core/registers/bits.h"
#include "core/registers/register_block.h"
#include "core/settings/port_names.h"

namespace dravo {
namespace {

TEST(Frames, OutgoingFramesWhole) {
  using Bytes = std::vector<std::uint8_t>;
  // The frames in the table are three or five bytes long; as vectors they fit one table, and a
  // wrong length fails as well as a wrong byte.
  auto bytes = [](const auto& frame) { return Bytes(frame.begin(), frame.end()); };
  struct Case {
    Bytes made, wire;
  };
  const Case cases[] = {
      {bytes(makeCommandFrame(PollLive)), {0x02, 0x0F, 0x03}},
      {bytes(makeCommandFrame(CopyRamToEeprom)), {0x02, 0x04, 0x03}},
      {bytes(makeRegisterWriteFrame(0x39, 0xD8)), {0x02, 0xB4, 0x39, 0xD8, 0x03}},
      {bytes(makeServiceFrame(0x05, 0x7E)), {0x02, 0x14, 0x05, 0x7E, 0x03}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.made, c.wire);
}

// The image's own markers do not reach the line: the unit reads the block between SOH and ETX.
TEST(Frames, ARegisterBlockGoesOutBetweenItsMarkers) {
  std::array<std::uint8_t, BlockLength> image{};
  // This overwrites the marker positions too, so the 0x01 and 0x03 found below can only come from
  // the builder.
  image.fill(0x5A);
  const RegisterBlockFrame frame = makeRegisterBlockFrame(image);
  EXPECT_EQ(frame[0], 0x01);
  EXPECT_EQ(frame[BlockLength - 1], 0x03);
  EXPECT_TRUE(std::all_of(frame.begin() + 1, frame.end() - 1, [](std::uint8_t b) { return b == 0x5A; }));
}

TEST(Frames, AcceptanceNeedsEveryByteAndBothMarkers) {
  LiveFrame live{0x02, 1, 2, 3, 4, 0x03};
  EXPECT_TRUE(acceptLiveFrame(live, 6));
  EXPECT_FALSE(acceptLiveFrame(live, 5));  // sixth byte still 0x03 from the last frame
  live[0] = 0x01;
  EXPECT_FALSE(acceptLiveFrame(live, 6));

  // One buffer serves both kinds of block: its first byte, 0x01 or 0x02, decides which test
  // accepts it, and a count of 33 is refused even with both markers in place.
  std::array<std::uint8_t, 34> block{};
  block[0] = 0x01;
  block[33] = 0x03;
  EXPECT_TRUE(acceptRegisterBlock(block, 34));
  EXPECT_FALSE(acceptDiagnosticBlock(block, 34));  // a register block where diagnostics are due
  EXPECT_FALSE(acceptRegisterBlock(block, 33));
  block[0] = 0x02;
  EXPECT_TRUE(acceptDiagnosticBlock(block, 34));
  EXPECT_FALSE(acceptRegisterBlock(block, 34));
}

TEST(Bits, TextAndOperations) {
  struct Case {
    int value;
    const char* text;
  };
  // 0x1C0 has bits 8, 7 and 6 set; the text covers the low eight bits, so bit 8 does not appear.
  for (auto c : {Case{0, "00000000"}, Case{5, "00000101"}, Case{64, "01000000"}, Case{255, "11111111"},
                 Case{0x1C0, "11000000"}})
    EXPECT_EQ(BitText(c.value), c.text) << c.value;
  EXPECT_EQ(PowerOf(2, 0), 1);
  // A negative exponent gives 1, as exponent 0 does, not a fraction.
  EXPECT_EQ(PowerOf(2, -3), 1);
  EXPECT_EQ(PowerOf(2, 7), 128);
  int v = 0x1C0;
  ClearBit(v, 7);
  EXPECT_EQ(v, 0x40);  // bits above bit 7 go too
  v = 0x80;
  SetBit(v, 6);
  EXPECT_EQ(v, 0xC0);
  EXPECT_TRUE(TestBit(0x40, 6));
  EXPECT_FALSE(TestBit(0x40, 7));
}

TEST(RegisterBlock, StartStateEncodingsAndAddresses) {
  RegisterBlock image;
  EXPECT_EQ(image[0], 0x01);
  EXPECT_EQ(image[33], 0x03);
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(image[n], 0);
  EXPECT_EQ(singleWriteAddress(reg::STAVJ), 0x30);
  EXPECT_EQ(singleWriteAddress(reg::VolRychMin), 0x37);
  EXPECT_EQ(singleWriteAddress(reg::MaxRychMax), 0x3E);
  EXPECT_EQ(singleWriteAddress(reg::TPSVol), 0x40);
  EXPECT_EQ(singleWriteAddress(reg::MaxDorMin), 0x4B);
  struct Case {
    int shown;
    std::uint8_t stored;
  };
  // The stored byte is 256 minus the shown value, kept to eight bits: 200 gives 56, 40 gives 216
  // (0xD8), and 0 stays 0.
  for (auto c : {Case{1, 255}, Case{255, 1}, Case{0, 0}, Case{200, 56}, Case{40, 0xD8}})
    EXPECT_EQ(negated(c.shown), c.stored) << c.shown;
  // Reading back is the same subtraction except at 0, which shows as 255 just as a stored 1 does;
  // a 0 put through negated therefore does not come back as 0.
  EXPECT_EQ(shownSpeed(0), 255);
  EXPECT_EQ(shownSpeed(1), 255);
  EXPECT_EQ(shownSpeed(255), 1);
  EXPECT_EQ(shownSpeed(56), 200);
}

TEST(PortNames, LinuxDevicePaths) {
  // COM ports count from 1 and ttyS devices from 0, hence the step down by one. COM0 would fall
  // below ttyS0 and COMX has no number, so both are taken as plain names under /dev/.
  EXPECT_EQ(devicePathForPort("COM2"), "/dev/ttyS1");
  EXPECT_EQ(devicePathForPort("com1"), "/dev/ttyS0");
  EXPECT_EQ(devicePathForPort("ttyUSB0"), "/dev/ttyUSB0");
  EXPECT_EQ(devicePathForPort("/dev/pts/4"), "/dev/pts/4");
  EXPECT_EQ(devicePathForPort("COM0"), "/dev/COM0");
  EXPECT_EQ(devicePathForPort("COMX"), "/dev/COMX");
}

}  // namespace
}  // namespace dravo
