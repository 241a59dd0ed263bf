/*
 * Drives the simulated unit through its byte interface alone: each test passes request frames to
 * receive() and judges the returned bytes, or the RAM, EEPROM and mileage they leave behind. Every
 * test builds its own unit, but within one the requests build on each other, so their order
 * matters.
 */
#include "sim/sim_unit.h"

#include <gtest/gtest.h>

#include "core/protocol/frames.h"

namespace dravo::sim {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SimulatedUnit, AnswersTheThreeRequests) {
  SimulatedUnit unit;
  const Bytes live = unit.receive({0x02, 0x0F, 0x03});
  ASSERT_EQ(live.size(), 6u);
  EXPECT_TRUE(acceptLiveFrame(live, 6));
  const Bytes block = unit.receive({0x02, 0xFF, 0x03});
  EXPECT_TRUE(acceptRegisterBlock(block, block.size()));
  EXPECT_EQ(block[17], factoryDefaults()[17]);
  const Bytes diag = unit.receive({0x02, 0x80, 0x03});
  EXPECT_TRUE(acceptDiagnosticBlock(diag, diag.size()));
  EXPECT_TRUE(unit.receive({0x02, 0x90, 0x03}).empty());
  EXPECT_EQ(unit.receive({0x02, 0x80, 0x03})[17], 0);  // counters cleared
}

TEST(SimulatedUnit, WritesEepromAndFactoryReset) {
  SimulatedUnit unit;
  unit.receive({0x02, 0xB4, 0x44, 77, 0x03});
  EXPECT_EQ(unit.ram()[21], 77);
  Bytes block = unit.receive({0x02, 0xFF, 0x03});
  // The start byte sits at index 0, so register n is byte n of the block.
  block[5] = 99;
  unit.receive({0x02, 0xEE, 0x03});
  unit.receive(block);
  EXPECT_EQ(unit.ram()[5], 99);
  unit.receive({0x02, 0x04, 0x03});
  EXPECT_EQ(unit.eeprom()[5], 99);
  // Only RAM changes here; without a value other than 99 in it, the EEPROM reload below would
  // prove nothing.
  unit.receive({0x02, 0xB4, 0x34, 1, 0x03});
  unit.receive({0x02, 0x60, 0x03});
  EXPECT_EQ(unit.ram()[5], 99);
  unit.receive({0x02, 0x50, 0x03});
  EXPECT_EQ(unit.ram()[5], factoryDefaults()[5]);
}

TEST(SimulatedUnit, EmulationEndsWithItsEndCodeAndFramesSplitAnywhere) {
  SimulatedUnit unit;
  unit.receive({0x02});
  unit.receive({0x71, 0x03});
  std::uint8_t code = 0;
  // The limit of 40 polls ends the test even if the end code never comes.
  for (int i = 0; i < 40 && unit.emulationRunning(); ++i) code = unit.receive({0x02, 0x0F, 0x03})[4];
  EXPECT_EQ(code, 0x0A);
  EXPECT_FALSE(unit.emulationRunning());
}

TEST(SimulatedUnit, ServiceRecordUpdatesMileage) {
  SimulatedUnit unit;
  // Mileage goes low byte first: 0x40, 0xE2, 0x01 make 0x01E240, which is 123456.
  for (Bytes f : {Bytes{0x5C, 15}, Bytes{0x5D, 12}, Bytes{0x5E, 26}, Bytes{0x5F, 4}, Bytes{0x59, 0x40},
                  Bytes{0x5A, 0xE2}, Bytes{0x5B, 0x01}})
    unit.receive({0x02, 0x14, f[0], f[1], 0x03});
  const Bytes diag = unit.receive({0x02, 0x80, 0x03});
  EXPECT_EQ(unit.mileage(), 123456u);
  EXPECT_EQ(diag[13], 15);
  EXPECT_EQ(diag[15], 26);
}

TEST(SimulatedUnit, FaultsFromASeed) {
  // Were the three faults independent, about 0.7 cubed, or 103 of 300 replies, would be good, well
  // clear of both limits.
  SimulatedUnit unit({.drop = 0.3, .shortFrame = 0.3, .corrupt = 0.3, .seed = 5});
  int good = 0, bad = 0;
  for (int i = 0; i < 300; ++i) {
    const Bytes f = unit.receive({0x02, 0x0F, 0x03});
    (acceptLiveFrame(f, f.size()) ? good : bad)++;
  }
  EXPECT_GT(good, 50);
  EXPECT_GT(bad, 50);
}

}  // namespace
}  // namespace dravo::sim
