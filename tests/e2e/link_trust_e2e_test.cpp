// The mends that hang on timing, end to end: the real serial adapter against the simulated
// unit on a pseudo-terminal, paced at 9600 baud. Verdicts rest on what arrived, never on how
// much arrived in so many milliseconds.
#include <gtest/gtest.h>

#include <QTimer>

#include "sim/pty_server.h"
#include "support/qt_link.h"
#include "support/wait.h"

namespace dravo {
namespace {

using testing::PtyLink;
using testing::waitUntil;

struct Unit {
  explicit Unit(sim::Faults faults, sim::LineOptions line = {.lineSpeed = true}) : server(faults, line) {
    device = server.openPseudoTerminal();
    server.start();
  }
  sim::PtyServer server;
  std::string device;
};

// Reads clicked at odd moments while polls are answered 80 ms late: every read is answered,
// every poll that went out gets its frame.
TEST(LinkTrust, ReadsClickedWhilePollAnswersArriveLoseNothing) {
  Unit unit({}, {.lineSpeed = true, .replyDelayMs = 80});
  PtyLink link(unit.device, 20);
  ASSERT_TRUE(link.opened);
  link.obeznik.enable();
  int clicks = 0;
  QTimer clicker;
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    link.engine.readRegisters();
    if (++clicks == 12) clicker.stop();
  });
  clicker.start(97);  // out of step with the polls on purpose
  ASSERT_TRUE(waitUntil([&] { return clicks == 12 && link.listener.blocks == 12; }, 60000));
  EXPECT_TRUE(link.listener.readFailures.empty());
  ASSERT_TRUE(waitUntil([&] { return link.engine.idle(); }));
  EXPECT_EQ(link.engine.pollsSent(), link.listener.live.size());
}

TEST(LinkTrust, AnUnansweredReadIsGivenUpAndPollingComesBack) {
  Unit unit({.muteBlocks = true});
  PtyLink link(unit.device);
  link.obeznik.enable();
  ASSERT_TRUE(waitUntil([&] { return link.listener.live.size() >= 2; }));
  link.engine.readDiagnostics();
  ASSERT_TRUE(waitUntil([&] { return !link.listener.readFailures.empty(); }));
  EXPECT_EQ(link.listener.readFailures[0], std::pair(BlockKind::Diagnostics, ReadFailure::NoAnswer));
  const std::size_t frames = link.listener.live.size();
  EXPECT_TRUE(waitUntil([&] { return link.listener.live.size() >= frames + 3; }));
  EXPECT_EQ(link.image[5], 0);
}

TEST(LinkTrust, ABlockHitByNoiseNeverReachesTheImage) {
  Unit unit({.damageBlocks = 1});
  PtyLink link(unit.device);
  link.engine.readRegisters();
  ASSERT_TRUE(waitUntil([&] { return link.listener.blocks == 1; }));
  const sim::Registers defaults = sim::factoryDefaults();
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(link.image[n], defaults[static_cast<std::size_t>(n)]) << n;
}

TEST(LinkTrust, AfterAFactoryResetTheScreenHoldsTheUnitsNewValues) {
  Unit unit({.busyAfterResetMs = 450});  // the first read after 300 ms goes unheard
  PtyLink link(unit.device);
  unit.server.withUnit([](sim::SimulatedUnit& u) { u.receive({0x02, 0xB4, 0x44, 7, 0x03}); });
  link.image[reg::VolDorMax] = 7;
  link.engine.factoryReset();
  ASSERT_TRUE(waitUntil([&] { return link.listener.blocks == 1; }));
  EXPECT_EQ(link.image[reg::VolDorMax], sim::factoryDefaults()[reg::VolDorMax]);
  EXPECT_TRUE(link.listener.readFailures.empty());
}

}  // namespace
}  // namespace dravo
