#include <gtest/gtest.h>

#include <random>

#include "support/fakes.h"
#include "support/recording_listener.h"

namespace dravo {
namespace {

using testing::FakeLine;
using testing::FakeTimer;
using Bytes = std::vector<std::uint8_t>;

Bytes registerBlockBytes(std::uint8_t fill, std::uint8_t first = 0x01) {
  Bytes b(34, fill);
  b[0] = first;
  b[33] = 0x03;
  return b;
}

class Engine : public ::testing::Test {
 protected:
  FakeLine line;
  FakeTimer obeznik, zpozdeni, zpozServis;
  RegisterBlock image;
  testing::RecordingListener listener;
  LinkEngine engine{line, {obeznik, zpozdeni, zpozServis}, image, listener};

  void SetUp() override { obeznik.enable(); }
};

TEST_F(Engine, PollTickWritesThePollAndAwaitsALiveFrame) {
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03}));
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  line.feed({0x02, 10, 20, 30, 0, 0x03});
  engine.CP1RxChar();
  ASSERT_EQ(listener.live.size(), 1u);
  EXPECT_EQ(listener.live[0], (Bytes{0x02, 10, 20, 30, 0, 0x03}));
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, ShortOrMismarkedLiveFramesAreDropped) {
  for (Bytes bad : {Bytes{0x02, 1, 2, 3, 0}, Bytes{0x01, 1, 2, 3, 0, 0x03}, Bytes{0x02, 1, 2, 3, 0, 0x04}}) {
    engine.ObeznikTimer();
    line.feed(bad);
    engine.CP1RxChar();
  }
  EXPECT_TRUE(listener.live.empty());
}

TEST_F(Engine, AStrayByteCostsAtMostOneFrame) {
  line.feed({0x55});      // noise before the answer
  engine.ObeznikTimer();  // the poll drops it before asking
  line.feed({0x02, 1, 2, 3, 0, 0x03});
  engine.CP1RxChar();
  EXPECT_EQ(listener.live.size(), 1u);
  // Noise inside an answer spoils that frame alone.
  engine.ObeznikTimer();
  line.feed({0x02, 1, 0x55, 2, 3, 0, 0x03});
  engine.CP1RxChar();
  engine.ObeznikTimer();
  line.feed({0x02, 4, 5, 6, 0, 0x03});
  engine.CP1RxChar();
  ASSERT_EQ(listener.live.size(), 2u);
  EXPECT_EQ(listener.live[1][1], 4);
}

TEST_F(Engine, BytesNobodyAskedForAreDroppedWithoutWaiting) {
  line.feed({0x02, 1, 2, 3, 0, 0x03});
  engine.CP1RxChar();
  EXPECT_EQ(line.reads, 0);
  EXPECT_TRUE(line.incoming.empty());
  EXPECT_TRUE(listener.live.empty());
}

TEST_F(Engine, RegisterReadStopsPollingUntilTheAnswerIsHandled) {
  engine.readRegisters();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xFF, 0x03}));
  EXPECT_FALSE(obeznik.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
  line.feed(registerBlockBytes(7));
  engine.CP1RxChar();
  EXPECT_EQ(listener.blocks, 1);
  EXPECT_EQ(image[5], 7);
  EXPECT_TRUE(obeznik.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
}

TEST_F(Engine, APollAnswerStillOnTheLineIsTakenBeforeABlockRequest) {
  engine.ObeznikTimer();
  line.feed({0x02, 1, 2, 3, 0, 0x03});
  engine.readRegisters();
  EXPECT_EQ(listener.live.size(), 1u);
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
  line.feed(registerBlockBytes(3));
  engine.CP1RxChar();
  EXPECT_EQ(listener.blocks, 1);
}

TEST_F(Engine, ABlockAskedForAsAnEmulationTestEndsIsAskedForOnce) {
  engine.startEmulation(EmulateIdle);
  engine.ObeznikTimer();
  line.takeWritten();
  line.feed({0x02, 1, 2, 3, 0x07, 0x03});  // the end code, still on the line
  engine.readRegisters();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xFF, 0x03}));
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
}

TEST_F(Engine, ABadBlockChangesNothingAndPollingResumes) {
  Bytes cut = registerBlockBytes(7);
  cut.pop_back();
  for (const Bytes& bad : {registerBlockBytes(7, 0x02), cut}) {
    engine.readRegisters();
    line.feed(bad);
    engine.CP1RxChar();
    EXPECT_EQ(listener.blocks, 0);
    EXPECT_EQ(image[5], 0);
    EXPECT_TRUE(obeznik.on);
    EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  }
}

TEST_F(Engine, DiagnosticReadAcceptsOnlyAnStxBlock) {
  engine.readDiagnostics();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x80, 0x03}));
  line.feed(registerBlockBytes(1));  // starts 0x01: dropped
  engine.CP1RxChar();
  EXPECT_TRUE(listener.diagnostics.empty());
  EXPECT_TRUE(obeznik.on);
  engine.readDiagnostics();
  line.feed(registerBlockBytes(1, 0x02));
  engine.CP1RxChar();
  EXPECT_EQ(listener.diagnostics.size(), 1u);
}

TEST_F(Engine, UnansweredReadLeavesPollingStoppedUntilACommandRestartsIt) {
  engine.readRegisters();
  EXPECT_FALSE(obeznik.on);
  engine.readRegisters();  // the user may repeat it
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xFF, 0x03, 0x02, 0xFF, 0x03}));
  engine.sendShortCommand(CopyEepromToRam);
  EXPECT_TRUE(obeznik.on);
  engine.ObeznikTimer();
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
}

TEST_F(Engine, BlockSendIsTheCommandThenTheImageFiftyMsLater) {
  image[0] = 0x00;  // forced back to SOH before the send
  image[4] = 0x5A;
  engine.sendRegisterBlock();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xEE, 0x03}));
  EXPECT_FALSE(obeznik.on);
  EXPECT_TRUE(zpozdeni.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::SendRegisterBlock);
  engine.ZpozdeniTimer();
  const Bytes sent = line.takeWritten();
  ASSERT_EQ(sent.size(), 34u);
  EXPECT_EQ(sent[0], 0x01);
  EXPECT_EQ(sent[4], 0x5A);
  EXPECT_EQ(sent[33], 0x03);
  EXPECT_FALSE(zpozdeni.on);
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, NoQueuedWriteIsLostAndPollingResumesAfterTheLast) {
  engine.queueRegisterWrite(0x39, 0xD8);
  engine.queueRegisterWrite(0x42, 200);
  engine.sendRegisterBlock();
  EXPECT_TRUE(line.takeWritten().empty());  // everything waits for the delay
  const Bytes expected[] = {
      {0x02, 0xB4, 0x39, 0xD8, 0x03}, {0x02, 0xB4, 0x42, 0xC8, 0x03}, {0x02, 0xEE, 0x03}};
  for (const auto& frame : expected) {
    ASSERT_TRUE(zpozdeni.on);
    engine.ZpozdeniTimer();
    EXPECT_EQ(line.takeWritten(), frame);
    EXPECT_FALSE(obeznik.on);
  }
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten().size(), 34u);
  EXPECT_TRUE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
}

TEST_F(Engine, BytesArrivingWhileASendWaitsAreNotRead) {
  engine.queueRegisterWrite(0x44, 100);
  line.feed({0x02, 1, 2, 3, 0, 0x03});
  engine.CP1RxChar();
  EXPECT_EQ(line.reads, 0);
  EXPECT_EQ(engine.pendingReply(), PendingReply::SendRegisterWrite);
}

TEST_F(Engine, RamToEepromWritesBothFramesBackToBack) {
  engine.copyRamToEeprom(0x40);
  ASSERT_EQ(line.written.size(), 2u);
  EXPECT_EQ(line.written[0], (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03}));
  EXPECT_EQ(line.written[1], (Bytes{0x02, 0x04, 0x03}));
  EXPECT_TRUE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
}

TEST_F(Engine, CommandsAfterAQueuedWriteWaitForIt) {
  engine.queueRegisterWrite(0x44, 100);
  engine.copyRamToEeprom(0x40);
  EXPECT_FALSE(obeznik.on);
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x44, 100, 0x03}));
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03, 0x02, 0x04, 0x03}));
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, EmulationFramesGoToTheTestAndTheResultSetsPolling) {
  engine.startEmulation(EmulateIdle);
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x70, 0x03}));
  EXPECT_TRUE(engine.emulationRunning());
  EXPECT_TRUE(obeznik.on);
  engine.ObeznikTimer();
  line.feed({0x02, 1, 2, 3, 0x03, 0x03});
  engine.CP1RxChar();
  EXPECT_TRUE(listener.live.empty());
  EXPECT_EQ(listener.codes, (std::vector<int>{0x03}));
  // An end code: the engine ends the test and asks for the block itself.
  engine.ObeznikTimer();
  line.feed({0x02, 1, 2, 3, 0x85, 0x03});
  engine.CP1RxChar();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
  EXPECT_FALSE(engine.emulationRunning());
  EXPECT_EQ(listener.codes.back(), 5);
  EXPECT_FALSE(obeznik.on);
  EXPECT_TRUE(zpozdeni.on);
  engine.ZpozdeniTimer();  // sends nothing in this state, restarts polling
  EXPECT_TRUE(line.takeWritten().empty());
  EXPECT_TRUE(obeznik.on);
  line.feed(registerBlockBytes(9));
  engine.CP1RxChar();
  EXPECT_EQ(listener.blocks, 1);
}

TEST_F(Engine, ServiceRecordSendsSevenFramesThenPolls) {
  listener.mileage = 123456;
  engine.startServiceRecord({2026, 12, 15});
  EXPECT_FALSE(obeznik.on);
  const Bytes expected[] = {{0x5C, 15},   {0x5D, 12},   {0x5E, 26},  {0x5F, 4},
                            {0x59, 0x40}, {0x5A, 0xE2}, {0x5B, 0x01}};
  for (const auto& ab : expected) {
    ASSERT_TRUE(zpozServis.on);
    engine.ZpozServisTimer();
    EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x14, ab[0], ab[1], 0x03}));
  }
  EXPECT_FALSE(zpozServis.on);
  EXPECT_TRUE(obeznik.on);
  EXPECT_EQ(engine.serviceStep(), 0);
}

TEST_F(Engine, AQueuedSendGoesOutBeforeTheServiceRecord) {
  engine.queueRegisterWrite(0x44, 100);
  engine.startServiceRecord({2026, 1, 2});
  EXPECT_FALSE(zpozServis.on);
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x44, 100, 0x03}));
  EXPECT_TRUE(zpozServis.on);
  EXPECT_FALSE(obeznik.on);
}

TEST_F(Engine, APortFailureStopsTheLinkAndIsReportedOnce) {
  zpozdeni.enable();
  line.failReads = true;
  engine.ObeznikTimer();
  line.feed({0x02});
  engine.CP1RxChar();
  engine.CP1RxChar();
  engine.ObeznikTimer();
  engine.readRegisters();
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0], "Input/output error");
  EXPECT_FALSE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
  EXPECT_TRUE(engine.failed());
  EXPECT_EQ(image[0], 0x01);
  EXPECT_EQ(image[33], 0x03);
}

TEST_F(Engine, AFailedWriteIsReportedOnce) {
  line.failWrites = true;
  engine.ObeznikTimer();
  engine.sendRegisterBlock();
  engine.queueRegisterWrite(0x44, 1);
  EXPECT_EQ(listener.failures.size(), 1u);
  EXPECT_FALSE(obeznik.on);
  EXPECT_EQ(engine.queuedSends(), 0u);
}

// Random bytes in every exchange state: no crash, no read past a buffer, and only frames
// that pass their test act.
TEST_F(Engine, RandomByteStreamsInEveryState) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255), len(0, 80), op(0, 9);
  for (int round = 0; round < 20000; ++round) {
    switch (op(rng)) {
      case 0: engine.readRegisters(); break;
      case 1: engine.readDiagnostics(); break;
      case 2: engine.queueRegisterWrite(0x44, 1); break;
      case 3: engine.sendRegisterBlock(); break;
      case 4: engine.ZpozdeniTimer(); break;
      case 5:
        if (!engine.emulationRunning())
          engine.startEmulation(EmulateLoad);
        else
          engine.stopEmulation();
        break;
      default: engine.ObeznikTimer(); break;
    }
    const int n = len(rng);
    for (int i = 0; i < n; ++i) {
      // Mostly framing bytes, so that some frames pass.
      const int b = byte(rng);
      line.incoming.push_back(static_cast<std::uint8_t>(b < 64 ? 0x02 : b < 96 ? 0x03 : b < 110 ? 0x01 : b));
    }
    engine.CP1RxChar();
    EXPECT_EQ(image[0], 0x01);
    EXPECT_EQ(image[33], 0x03);
  }
  for (const auto& f : listener.live) EXPECT_TRUE(f[0] == 0x02 && f[5] == 0x03);
  for (const auto& d : listener.diagnostics) EXPECT_TRUE(d[0] == 0x02 && d[33] == 0x03);
  EXPECT_TRUE(listener.failures.empty());
}

}  // namespace
}  // namespace dravo
