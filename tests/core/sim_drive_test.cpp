// The simulated unit drives like a car: against good settings a recorded drive is healthy;
// with the idle MAX below where the engine's idle mixture turns rich, the coach says to raise it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/coach/coach_rules.h"
#include "core/live/live_readout.h"
#include "sim/sim_unit.h"
#include "support/folders.h"

namespace dravo::sim {
namespace {

// A minute of driving, polled every 10 ms as the window polls at the line's full rate.
CoachReport driveAndJudge(SimulatedUnit& unit) {
  const Registers ram = unit.ram();
  RegisterBlock image;
  for (std::size_t n = 1; n <= RegisterCount; ++n) image[static_cast<int>(n)] = ram[n];
  DriveFigures figures(coachLimitsOf(image.bytes()));
  for (std::int64_t ms = 0; ms < 60000; ms += 10) {
    unit.advance(10);
    const std::vector<std::uint8_t> frame = unit.receive({0x02, 0x0F, 0x03});
    const LiveReadings r = decodeLiveFrame(frame);
    const bool rising = (ram[3] & 1) != 0;
    figures.add(
        {ms, rising ? r.tps : 255 - r.tps, r.lambda, r.position, selectLoadRegion(image, r.tps, rising)});
  }
  return coachReport(figures, {});
}

TEST(SimulatedDrive, GoodSettingsAreHealthyAndATightIdleMaxIsFound) {
  SimulatedUnit good;
  const CoachReport healthy = driveAndJudge(good);
  EXPECT_TRUE(healthy.suggestions.empty());
  const RegionFigures idle = healthy.regions[0];
  EXPECT_GE(idle.crossingsPerSecond(), 1.0);  // a heated probe switching at idle
  EXPECT_GT(idle.maxPosition - idle.minPosition, 2);

  // A unit started from a *.cfg, as dravo-sim --eeprom FILE does.
  const std::filesystem::path dir = dravo::testing::freshFolder("dravo-drive");
  Registers tight = factoryDefaults();
  tight[21] = 90;  // VolDorMax below the idle balance
  {
    std::ofstream cfg(dir / "tight.cfg", std::ios::binary);
    cfg.put(0x01);
    for (std::size_t n = 1; n <= RegisterCount; ++n) cfg.put(static_cast<char>(tight[n]));
    cfg.put(0x03);
  }
  SimulatedUnit held(Faults{}, (dir / "tight.cfg").string());
  const CoachReport report = driveAndJudge(held);
  ASSERT_EQ(report.suggestions.size(), 1u);
  EXPECT_EQ(report.suggestions[0].name, "VolDorMax");
  EXPECT_EQ(report.suggestions[0].from, 90);
  EXPECT_GT(report.suggestions[0].to, 90);
  EXPECT_LE(report.suggestions[0].to, 90 + coach::MaxStep);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dravo::sim
