// The link engine's exchanges: polls, block reads, queued sends, short commands, the
// emulation test and the service record, byte for byte and tick for tick.
#include <gtest/gtest.h>

#include <random>

#include "core/engine_fixture.h"

namespace dravo {
namespace {

using testing::Bytes;
using testing::Engine;
using testing::kPoll;
using testing::kReadDiagnostics;
using testing::kReadRegisters;
using testing::registerBlockBytes;

TEST_F(Engine, PollTickWritesThePollAndAwaitsALiveFrame) {
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kPoll);
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  EXPECT_TRUE(replyTimeout.on);
  answer({0x02, 10, 20, 30, 0, 0x03});
  ASSERT_EQ(listener.live.size(), 1u);
  EXPECT_EQ(listener.live[0], (Bytes{0x02, 10, 20, 30, 0, 0x03}));
  EXPECT_FALSE(replyTimeout.on);
  EXPECT_TRUE(obeznik.on);
}

// A block's time-out times the pause inside it; a live frame's times it whole, as its usual
// time is measured.
TEST_F(Engine, AnAnswerInPiecesIsGatheredAndTheTimeoutTimesThePauseOrTheFrame) {
  engine.ObeznikTimer();
  answer({0x02, 10});
  EXPECT_TRUE(listener.live.empty());
  replyTimeout.starts = 0;
  answer({20, 30});
  EXPECT_EQ(replyTimeout.starts, 0);
  answer({0, 0x03});
  EXPECT_EQ(listener.live.size(), 1u);
  engine.readRegisters();
  line.takeWritten();
  const Bytes block = registerBlockBytes(5);
  answer(Bytes(block.begin(), block.begin() + 10));
  answer(Bytes(block.begin() + 10, block.begin() + 20));
  EXPECT_EQ(replyTimeout.starts, 3);  // the read, then restarted by each piece
}

// A busy machine may run the time-out before the bytes' own event: what arrived is taken.
TEST_F(Engine, TheTimeOutTakesTheBytesThatAlreadyArrived) {
  engine.ObeznikTimer();
  line.feed({0x02, 1, 2, 3, 0, 0x03});  // arrived; their event has not run yet
  engine.ReplyTimeoutTimer();
  ASSERT_EQ(listener.live.size(), 1u);
  engine.readRegisters();
  line.takeWritten();
  line.feed(registerBlockBytes(5));
  engine.ReplyTimeoutTimer();  // a block, likewise: the first of its two reads
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  EXPECT_TRUE(listener.readFailures.empty());
}

TEST_F(Engine, AFrameCutShortIsDroppedWhenItsTimeOutEndsIt) {
  engine.ObeznikTimer();
  answer({0x02, 1, 2, 3, 0});
  EXPECT_TRUE(replyTimeout.on);
  engine.ReplyTimeoutTimer();
  EXPECT_TRUE(listener.live.empty());
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  poll(4, 5, 6);
  ASSERT_EQ(listener.live.size(), 1u);
  EXPECT_EQ(listener.live[0][1], 4);
}

TEST_F(Engine, ShortOrMismarkedLiveFramesAreDropped) {
  for (Bytes bad : {Bytes{0x02, 1, 2, 3, 0}, Bytes{0x01, 1, 2, 3, 0, 0x03}, Bytes{0x02, 1, 2, 3, 0, 0x04}}) {
    engine.ObeznikTimer();
    answer(bad);
    if (replyTimeout.on) engine.ReplyTimeoutTimer();  // the short one ends here
  }
  EXPECT_TRUE(listener.live.empty());
  EXPECT_EQ(line.takeWritten().size(), 9u);  // three polls
}

TEST_F(Engine, AStrayByteCostsAtMostOneFrame) {
  line.feed({0x55});      // noise before the answer
  engine.ObeznikTimer();  // the poll drops it before asking
  answer({0x02, 1, 2, 3, 0, 0x03});
  EXPECT_EQ(listener.live.size(), 1u);
  // Noise inside an answer spoils that frame alone.
  engine.ObeznikTimer();
  answer({0x02, 1, 0x55, 2, 3, 0, 0x03});
  poll(2, 2, 3);
  ASSERT_EQ(listener.live.size(), 2u);
  EXPECT_EQ(listener.live[1][1], 2);
}

TEST_F(Engine, BytesNobodyAskedForAreDropped) {
  answer({0x02, 1, 2, 3, 0, 0x03});
  EXPECT_TRUE(line.incoming.empty());
  EXPECT_TRUE(listener.live.empty());
  EXPECT_FALSE(replyTimeout.on);
}

TEST_F(Engine, RegisterReadStopsPollingUntilTwoReadsAgree) {
  engine.readRegisters();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  EXPECT_FALSE(obeznik.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
  answer(registerBlockBytes(7));
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // asked again, to compare
  EXPECT_EQ(listener.blocks, 0);
  answer(registerBlockBytes(7));
  EXPECT_EQ(listener.blocks, 1);
  EXPECT_EQ(image[5], 7);
  EXPECT_TRUE(obeznik.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  EXPECT_TRUE(line.takeWritten().empty());
}

TEST_F(Engine, DiagnosticReadAcceptsOnlyAnStxBlock) {
  engine.readDiagnostics();
  EXPECT_EQ(line.takeWritten(), kReadDiagnostics);
  answer(registerBlockBytes(1));  // starts 0x01: damaged, asked again
  answer(registerBlockBytes(1, 0x02));
  answer(registerBlockBytes(1, 0x02));
  EXPECT_EQ(listener.diagnostics.size(), 1u);
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, BlockSendIsTheCommandThenTheImageFiftyMsLater) {
  image[0] = 0x00;  // the block goes out between its markers whatever the image holds
  image[33] = 0x00;
  image[4] = 0x5A;
  engine.sendRegisterBlock(Backup::Waived);
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xEE, 0x03}));
  EXPECT_FALSE(obeznik.on);
  EXPECT_TRUE(zpozdeni.on);
  EXPECT_EQ(engine.pendingReply(), PendingReply::SendRegisterBlock);
  engine.ZpozdeniTimer();
  const Bytes sent = line.takeWritten();
  ASSERT_EQ(sent.size(), 34u + 3u);  // the block, then the read-back
  EXPECT_EQ(sent[0], 0x01);
  EXPECT_EQ(sent[4], 0x5A);
  EXPECT_EQ(sent[33], 0x03);
  EXPECT_EQ(Bytes(sent.begin() + 34, sent.end()), kReadRegisters);
  EXPECT_FALSE(zpozdeni.on);
  EXPECT_EQ(image[0], 0x00);  // the screen's image is the listener's: the engine leaves it be
}

TEST_F(Engine, QueuedSendsGoInTheOrderMadeEachAfterItsDelay) {
  engine.queueRegisterWrite(0x39, 0xD8);
  engine.queueRegisterWrite(0x42, 200);
  engine.sendRegisterBlock(Backup::Waived);
  EXPECT_TRUE(line.takeWritten().empty());  // everything waits for the delay
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x39, 0xD8, 0x03}));
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x42, 0xC8, 0x03, 0x02, 0xEE, 0x03}));
  EXPECT_FALSE(obeznik.on);
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten().size(), 34u + 3u);  // the block and the read-back
  answerTwice(registerBlockBytes(0));
  EXPECT_TRUE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
}

TEST_F(Engine, BytesArrivingWhileASendWaitsAreDropped) {
  engine.queueRegisterWrite(0x44, 100);
  answer({0x02, 1, 2, 3, 0, 0x03});
  EXPECT_TRUE(listener.live.empty());
  EXPECT_EQ(engine.pendingReply(), PendingReply::SendRegisterWrite);
}

TEST_F(Engine, RamToEepromWritesBothFramesBackToBackThenReadsWhatBothHold) {
  image[reg::STAVJ] = 0x80;  // the screen's: the unit's own, read just before, is built on
  engine.copyRamToEeprom(Backup::Waived);
  ASSERT_EQ(line.written.size(), 2u);
  EXPECT_EQ(line.written[0], (Bytes{0x02, 0xB4, 0x30, 0x40, 0x03, 0x02, 0x04, 0x03}));
  EXPECT_EQ(line.written[1], kReadRegisters);
  EXPECT_FALSE(zpozdeni.on);
  answerTwice(registerBlockBytes(0));
  ASSERT_EQ(listener.unitReads.size(), 2u);  // the check before the copy, and what both hold
  EXPECT_TRUE(listener.unitReadsBothMemories[1]);
  EXPECT_EQ(listener.purposes, (std::vector{BlockPurpose::RestorePoint, BlockPurpose::ReadBack}));
  EXPECT_TRUE(listener.verifications.empty());  // STAVJ alone: nothing to compare
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, AShortCommandWritesAtOnceAndPollingResumes) {
  engine.clearErrors();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x90, 0x03}));
  EXPECT_TRUE(obeznik.on);
  EXPECT_EQ(obeznik.starts, 2);  // stopped and started: a full interval
}

TEST_F(Engine, EmulationFramesGoToTheTestAndTheEndReadsTheBlock) {
  engine.startEmulation(EmulateIdle);
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x70, 0x03}));
  EXPECT_TRUE(engine.emulationRunning());
  EXPECT_TRUE(obeznik.on);
  poll(1, 2, 3, 0x03);
  EXPECT_TRUE(listener.live.empty());
  EXPECT_EQ(listener.codes, (std::vector<int>{0x03}));
  poll(1, 2, 3, 0x85);  // an end code: held until the next frame says it was no noise
  poll(1, 2, 3, 0x00);  // then the engine ends the test and reads the block
  EXPECT_EQ(line.takeWritten(),
            (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
  EXPECT_FALSE(engine.emulationRunning());
  EXPECT_EQ(listener.codes.back(), 5);
  EXPECT_FALSE(obeznik.on);
  answerTwice(registerBlockBytes(9));
  EXPECT_EQ(listener.blocks, 1);
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, ABlockAskedForAsAnEmulationTestEndsIsReadOnce) {
  engine.startEmulation(EmulateIdle);
  engine.ObeznikTimer();
  line.takeWritten();
  engine.readRegisters();               // waits for the poll's answer
  answer({0x02, 1, 2, 3, 0x07, 0x03});  // which carries the end code
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  answerTwice(registerBlockBytes(4));
  EXPECT_EQ(listener.blocks, 1);
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // the second read of the pair, nothing more
  EXPECT_TRUE(obeznik.on);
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

TEST_F(Engine, AQueuedSendIsWrittenAndCheckedBeforeTheServiceRecord) {
  engine.queueRegisterWrite(0x44, 100);
  engine.startServiceRecord({2026, 1, 2});
  EXPECT_FALSE(zpozServis.on);
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x44, 100, 0x03, 0x02, 0xFF, 0x03}));
  EXPECT_FALSE(zpozServis.on);
  Bytes held = registerBlockBytes(0);
  held[21] = 100;
  answerTwice(held);
  EXPECT_TRUE(zpozServis.on);
  EXPECT_FALSE(obeznik.on);
}

TEST_F(Engine, APortFailureStopsTheLinkAndIsReportedOnce) {
  line.failReads = true;
  engine.queueRegisterWrite(0x44, 1);
  engine.ObeznikTimer();
  answer({0x02});
  engine.CP1RxChar();
  engine.ObeznikTimer();
  engine.readRegisters();
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0], "Input/output error");
  EXPECT_FALSE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
  EXPECT_TRUE(engine.failed());
  EXPECT_EQ(engine.queuedSends(), 0u);
  EXPECT_EQ(image[0], 0x01);
  EXPECT_EQ(image[33], 0x03);
}

TEST_F(Engine, AFailedWriteIsReportedOnce) {
  line.failWrites = true;
  engine.ObeznikTimer();
  engine.sendRegisterBlock(Backup::Waived);
  engine.queueRegisterWrite(0x44, 1);
  EXPECT_EQ(listener.failures.size(), 1u);
  EXPECT_FALSE(obeznik.on);
  EXPECT_EQ(engine.queuedSends(), 0u);
}

// Random bytes and ticks in every exchange state: no crash, no read past a buffer, only
// frames that pass their test act, and the image keeps its markers.
TEST_F(Engine, RandomByteStreamsInEveryState) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255), len(0, 80), op(0, 13);
  for (int round = 0; round < 20000; ++round) {
    switch (op(rng)) {
      case 0: engine.readRegisters(); break;
      case 1: engine.readDiagnostics(); break;
      case 2: engine.queueRegisterWrite(0x44, 1); break;
      case 3: engine.sendRegisterBlock(Backup::Waived); break;
      case 4: engine.ZpozdeniTimer(); break;
      case 5:
        if (!engine.emulationRunning())
          engine.startEmulation(EmulateLoad);
        else
          engine.stopEmulation();
        break;
      case 6: engine.ReplyTimeoutTimer(); break;
      case 7: engine.ZpozServisTimer(); break;
      case 8: engine.factoryReset(Backup::Waived); break;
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
