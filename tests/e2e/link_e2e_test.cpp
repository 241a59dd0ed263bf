// The link engine over the real serial adapter, talking to the simulated unit on a
// pseudo-terminal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "sim/pty_server.h"
#include "support/qt_link.h"
#include "support/wait.h"

namespace dravo {
namespace {

using testing::runEventsFor;
using testing::waitUntil;

using Link = testing::QtLink;

TEST(LinkEndToEnd, PollsTheDravoSimProgram) {
  QProcess sim;
  sim.start(QStringLiteral(DRAVO_SIM_PATH), {QStringLiteral("--line-speed")});
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(sim.waitForReadyRead(5000));
  const std::string device = sim.readLine().trimmed().toStdString();
  ASSERT_FALSE(device.empty());
  {
    Link link(device);
    link.obeznik.enable();
    EXPECT_TRUE(waitUntil([&] { return link.listener.live.size() >= 10; }));
    for (const auto& f : link.listener.live) EXPECT_TRUE(f[0] == 0x02 && f[5] == 0x03);
    link.port.close();
  }
  sim.terminate();
  EXPECT_TRUE(sim.waitForFinished(3000));
}

class SimulatedLink : public ::testing::Test {
 protected:
  sim::PtyServer unit{{}, {.lineSpeed = true}};
  std::unique_ptr<Link> link;
  void SetUp() override {
    const std::string device = unit.openPseudoTerminal();
    ASSERT_FALSE(device.empty());
    unit.start();
    link = std::make_unique<Link>(device);
    link->obeznik.enable();
  }
};

TEST_F(SimulatedLink, BlockReadsRoundTrip) {
  link->engine.readRegisters();
  ASSERT_TRUE(waitUntil([&] { return link->listener.blocks == 1; }));
  EXPECT_EQ(link->image[reg::TPSMaly], sim::factoryDefaults()[reg::TPSMaly]);
  EXPECT_EQ(link->image[4], sim::factoryDefaults()[4]);
  EXPECT_TRUE(link->obeznik.enabled());
  link->engine.readDiagnostics();
  ASSERT_TRUE(waitUntil([&] { return link->listener.diagnostics.size() == 1; }));
  EXPECT_EQ(link->listener.diagnostics[0][12 - 2], 0x40);  // mileage 123456, low byte
}

TEST_F(SimulatedLink, SendsChangeWhatTheUnitReportsAndAreReadBack) {
  link->engine.readRegisters();
  ASSERT_TRUE(waitUntil([&] { return link->listener.blocks == 1; }));
  link->image[reg::CasIgnLambdy] = 77;
  link->engine.sendRegisterBlock();
  link->engine.queueRegisterWrite(singleWriteAddress(reg::VolDorMax), 201);
  link->image[reg::VolDorMax] = 201;
  ASSERT_TRUE(waitUntil([&] { return link->listener.verifications.size() == 1; }));
  EXPECT_TRUE(link->listener.verifications[0].empty());
  link->image[reg::CasIgnLambdy] = 0;
  link->engine.readRegisters();
  ASSERT_TRUE(waitUntil([&] { return link->listener.blocks == 2; }));
  EXPECT_EQ(link->image[reg::CasIgnLambdy], 77);
  EXPECT_EQ(link->image[reg::VolDorMax], 201);
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.ram()[reg::VolDorMax], 201); });
}

TEST_F(SimulatedLink, NoiseOnTheLineCostsAtMostOneFrame) {
  ASSERT_TRUE(waitUntil([&] { return link->listener.live.size() >= 3; }));
  const long pollsBefore = link->polls;
  const std::size_t framesBefore = link->listener.live.size();
  unit.injectNoise({0x55});
  ASSERT_TRUE(waitUntil([&] { return link->listener.live.size() >= framesBefore + 15; }));
  // Polls sent against frames shown: the noise, and the poll still out, cost one each.
  EXPECT_LE(link->polls - pollsBefore - static_cast<long>(link->listener.live.size() - framesBefore), 2);
}

TEST_F(SimulatedLink, AnUnpluggedDeviceIsReportedOnceAndPollingStops) {
  ASSERT_TRUE(waitUntil([&] { return link->listener.live.size() >= 2; }));
  unit.unplug();
  ASSERT_TRUE(waitUntil([&] { return !link->listener.failures.empty(); }));
  runEventsFor(300);
  EXPECT_EQ(link->listener.failures.size(), 1u);
  EXPECT_FALSE(link->obeznik.enabled());
  EXPECT_FALSE(link->port.isOpen());
  EXPECT_EQ(link->image[0], 0x01);
}

TEST(SerialPortAdapter, AMissingDeviceNamesThePortAndTheCause) {
  QtSerialLine port;
  const auto result = port.open("/dev/dravo-no-such-port");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("/dev/dravo-no-such-port"), std::string::npos);
  port.close();  // closing a port that never opened is harmless
}

}  // namespace
}  // namespace dravo

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
