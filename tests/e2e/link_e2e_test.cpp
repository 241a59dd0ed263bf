// The link engine over the real serial adapter, talking to the simulated unit on a
// pseudo-terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <filesystem>

#include "sim/pty_server.h"
#include "support/folders.h"
#include "support/qt_link.h"
#include "support/wait.h"

namespace dravo {
namespace {

using testing::runEventsFor;
using testing::waitUntil;

using Link = testing::PtyLink;

// Ends to end over two processes: the program prints the name of its pseudo-terminal as its first
// output line, and the link then polls that device until ten frames have arrived.
TEST(LinkEndToEnd, PollsTheDravoSimProgram) {
  QProcess sim;
  sim.start(QStringLiteral(DRAVO_SIM_PATH), {QStringLiteral("--line-speed")});
  ASSERT_TRUE(sim.waitForStarted());
  ASSERT_TRUE(sim.waitForReadyRead(5000));
  // trimmed() takes off the line's newline, which would otherwise become part of the device path.
  const std::string device = sim.readLine().trimmed().toStdString();
  ASSERT_FALSE(device.empty());
  {
    // The inner scope closes the port and destroys the link before the simulator is told to stop,
    // so the terminal does not vanish under an open port.
    Link link(device);
    link.obeznik.enable();
    EXPECT_TRUE(waitUntil([&] { return link.listener.live.size() >= 10; }));
    for (const auto& f : link.listener.live) EXPECT_TRUE(f[0] == 0x02 && f[5] == 0x03);
    link.port.close();
  }
  sim.terminate();
  EXPECT_TRUE(sim.waitForFinished(3000));
}

// Each test starts with a running unit in this process and polling already on. The unit is
// declared before the link, so the link is destroyed first, while its far end still exists.
class SimulatedLink : public ::testing::Test {
 protected:
  sim::PtyServer unit{{}, {.lineSpeed = true}};
  std::unique_ptr<Link> link;
  void SetUp() override {
    const std::string device = unit.openPseudoTerminal();
    // A fatal failure here makes GoogleTest skip the test body, so no test uses the link while it
    // is still null.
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
  // Polling has to be on again by the time the block has arrived, without the test enabling it.
  EXPECT_TRUE(link->obeznik.enabled());
  link->engine.readDiagnostics();
  ASSERT_TRUE(waitUntil([&] { return link->listener.diagnostics.size() == 1; }));
  // 123456 is 0x01E240, so its low byte is 0x40; the index works out at 10.
  EXPECT_EQ(link->listener.diagnostics[0][12 - 2], 0x40);  // mileage 123456, low byte
}

TEST_F(SimulatedLink, SendsChangeWhatTheUnitReportsAndAreReadBack) {
  link->engine.readRegisters();
  ASSERT_TRUE(waitUntil([&] { return link->listener.blocks == 1; }));
  link->image[reg::CasIgnLambdy] = 77;
  link->engine.sendRegisterBlock();
  // A single register goes out behind the whole block, so both ways of sending are under test. The
  // image is set to the same 201 by hand on the next line.
  link->engine.queueRegisterWrite(singleWriteAddress(reg::VolDorMax), 201);
  link->image[reg::VolDorMax] = 201;
  ASSERT_TRUE(waitUntil([&] { return link->listener.verifications.size() == 1; }));
  EXPECT_TRUE(link->listener.verifications[0].empty());
  // Spoils the local copy: the 77 expected below can then come only from the unit's answer.
  link->image[reg::CasIgnLambdy] = 0;
  link->engine.readRegisters();
  // Two counts the read at the top of the test and this one. A read-back made to verify a send
  // must carry another purpose, or the count would be off.
  ASSERT_TRUE(waitUntil([&] { return link->listener.readsOf(BlockPurpose::Asked) == 2; }));
  EXPECT_EQ(link->image[reg::CasIgnLambdy], 77);
  EXPECT_EQ(link->image[reg::VolDorMax], 201);
  // Looks into the unit's RAM directly, so a link that merely remembered what it had sent would
  // not pass.
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.ram()[reg::VolDorMax], 201); });
}

TEST_F(SimulatedLink, NoiseOnTheLineCostsAtMostOneFrame) {
  ASSERT_TRUE(waitUntil([&] { return link->listener.live.size() >= 3; }));
  // Both counts are taken with no wait between them, so the differences below start from the same
  // moment.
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
  // Time for a second report to turn up; without it the count of one would be checked too early to
  // mean anything.
  runEventsFor(300);
  EXPECT_EQ(link->listener.failures.size(), 1u);
  EXPECT_FALSE(link->obeznik.enabled());
  EXPECT_FALSE(link->port.isOpen());
  EXPECT_EQ(link->image[0], 0x01);
}

TEST(SerialPortAdapter, APortThatWillNotOpenNamesTheDeviceAndTheRealCause) {
  QtSerialLine port;
  const auto missing = port.open("/dev/dravo-no-such-port");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("/dev/dravo-no-such-port"), std::string::npos);
  EXPECT_EQ(missing.shortCause, "zařízení neexistuje (je převodník připojen?)");
  port.close();  // closing a port that never opened is harmless

  // A plain file exists and can be opened, but it is no terminal, so the adapter has to refuse it
  // for another reason than a missing path. The same port object is used again after its first
  // failure.
  const std::string notSerial = testing::freshFolder("dravo-port") + "/plain-file";
  std::FILE* f = std::fopen(notSerial.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  const auto plain = port.open(notSerial);
  EXPECT_FALSE(plain.ok);
  EXPECT_NE(plain.message.find(notSerial), std::string::npos);
  std::filesystem::remove_all(std::filesystem::path(notSerial).parent_path());
}

// The options are read before the window's application object is made: --help and
// --version answer on a machine without a display.
TEST(Program, HelpAndVersionWithoutADisplay) {
  struct Case {
    const char* option;
    const char* says;
    int exitCode;
  };
  for (const Case& c :
       {Case{"--help", "--simulate", 0}, Case{"--version", "0.1", 0}, Case{"--bogus", "bogus", 1}}) {
    QProcess dravo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A platform such as offscreen, inherited from the test run, would let a window application
    // start without a display and hide what is tested here.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    dravo.setProcessEnvironment(env);
    dravo.start(QStringLiteral(DRAVO_PATH), {QString::fromLatin1(c.option)});
    ASSERT_TRUE(dravo.waitForFinished(30000)) << c.option;
    EXPECT_EQ(dravo.exitStatus(), QProcess::NormalExit) << c.option;
    EXPECT_EQ(dravo.exitCode(), c.exitCode) << c.option;
    // Both streams are joined, so a case does not depend on which of them the program answers on.
    const QString out = QString::fromLocal8Bit(dravo.readAllStandardOutput() + dravo.readAllStandardError());
    EXPECT_TRUE(out.contains(QString::fromLatin1(c.says))) << c.option << ": " << out.toStdString();
  }
}

// Root opens any device: the port is opened by an unprivileged child instead, as a user who
// is not yet in the dialout group would.
TEST(SerialPortAdapter, MissingRightsGiveTheDialoutMend) {
  sim::PtyServer unit({}, {});
  const std::string device = unit.openPseudoTerminal();
  // Owner and group may read and write, others have no rights at all.
  ASSERT_EQ(::chmod(device.c_str(), 0660), 0);
  // Expectations that fail in the child would not reach the parent's results, so the verdict
  // travels as an exit code: 0 for the right refusal, 1 for a wrong one, 2 when the rights could
  // not be given up. _exit also keeps the child from running the parent's destructors.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first: once the user id is no longer root, setgid would be refused.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    QtSerialLine port;
    const auto result = port.open(device);
    const bool named = result.message.find(device) != std::string::npos;
    const bool mend = result.message.find("sudo adduser $USER dialout") != std::string::npos;
    ::_exit(!result.ok && named && mend && result.shortCause == "přístup odepřen" ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code to read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace dravo

int main(int argc, char** argv) {
  // Qt's timers, processes and event loop need an application object, so it is made before any
  // test runs.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
