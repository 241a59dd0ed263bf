// What keeps the screen true to the unit: requests in the order made, one exchange at a
// time, time-outs, reads that must agree, sends read back, and the block read again after
// the unit changes its own settings.
#include <gtest/gtest.h>

#include "core/engine_fixture.h"

namespace dravo {
namespace {

using testing::Bytes;
using testing::Engine;
using testing::kPoll;
using testing::kReadDiagnostics;
using testing::kReadRegisters;
using testing::registerBlockBytes;

TEST_F(Engine, AReadClickedBehindAWriteGoesAfterIt) {
  engine.queueRegisterWrite(0x44, 100);
  engine.readRegisters();  // within the write's 50 ms
  EXPECT_TRUE(line.takeWritten().empty());
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0xB4, 0x44, 100, 0x03, 0x02, 0xFF, 0x03}));
  Bytes held = registerBlockBytes(0);
  held[21] = 100;
  answerTwice(held);
  EXPECT_EQ(listener.blocks, 1);  // the read shows the block and checks the write
  ASSERT_EQ(listener.verifications.size(), 1u);
  EXPECT_TRUE(listener.verifications[0].empty());
}

TEST_F(Engine, RequestsWaitForAPollAnswerStillArriving) {
  engine.ObeznikTimer();
  line.takeWritten();
  answer({0x02, 1, 2});  // half of the answer
  engine.readRegisters();
  engine.readDiagnostics();
  EXPECT_TRUE(line.takeWritten().empty());
  answer({3, 0, 0x03});
  EXPECT_EQ(listener.live.size(), 1u);  // not lost
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
}

TEST_F(Engine, APollTickWhileTheLastAnswerArrivesIsPaidWhenItIsIn) {
  engine.ObeznikTimer();
  answer({0x02, 1, 2});
  engine.ObeznikTimer();
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kPoll);  // one poll only
  answer({3, 0, 0x03});
  EXPECT_EQ(line.takeWritten(), kPoll);  // the tick owed, at once
  answer({0x02, 2, 2, 3, 0, 0x03});
  EXPECT_TRUE(line.takeWritten().empty());  // nothing owed: the next tick polls
  // A silent unit: the time-out frees the line for the next poll.
  engine.ObeznikTimer();
  engine.ReplyTimeoutTimer();
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03}));
  EXPECT_EQ(listener.live.size(), 2u);
}

TEST_F(Engine, AnOwedPollWaitsBehindARequest) {
  engine.ObeznikTimer();
  engine.ObeznikTimer();  // owed
  engine.readRegisters();
  line.takeWritten();
  answer({0x02, 1, 2, 3, 0, 0x03});
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
}

TEST_F(Engine, BytesSignalledInsideAWriteAreReadAfterIt) {
  // The port may signal arrived bytes from inside a write; the engine takes them after.
  line.onWrite = [&] {
    line.onWrite = nullptr;
    answer({0x02, 9, 9, 9, 0, 0x03});  // the answer "arrives" while the poll is written
  };
  engine.ObeznikTimer();
  EXPECT_EQ(listener.live.size(), 1u);
  engine.readRegisters();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
}

TEST_F(Engine, AnUnansweredBlockIsAskedOnceMoreThenGivenUp) {
  for (bool registers : {true, false}) {
    registers ? engine.readRegisters() : engine.readDiagnostics();
    line.takeWritten();
    answer({registers ? std::uint8_t{0x01} : std::uint8_t{0x02}, 5, 5});  // stops short
    engine.ReplyTimeoutTimer();
    EXPECT_EQ(line.takeWritten().size(), 3u);  // asked again
    engine.ReplyTimeoutTimer();
    EXPECT_TRUE(line.takeWritten().empty());
    ASSERT_FALSE(listener.readFailures.empty());
    EXPECT_EQ(listener.readFailures.back(),
              std::pair(registers ? BlockKind::Registers : BlockKind::Diagnostics, ReadFailure::NoAnswer));
    EXPECT_TRUE(obeznik.on);  // polling always comes back
    EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitLive);
  }
  EXPECT_EQ(image[5], 0);
  EXPECT_EQ(listener.blocks, 0);
}

TEST_F(Engine, ABlockIsTakenOnlyWhenTwoReadsInARowAgree) {
  struct Case {
    const char* what;
    std::vector<Bytes> answers;
    int taken;  // the fill of the block taken, or -1
  };
  Bytes hit = registerBlockBytes(7);
  hit[12] = 0x47;  // one byte changed by noise
  Bytes cut = registerBlockBytes(7, 0x05);
  const Case cases[] = {
      {"agree at once", {registerBlockBytes(7), registerBlockBytes(7)}, 7},
      {"noise in the first", {hit, registerBlockBytes(7), registerBlockBytes(7)}, 7},
      {"noise in the second", {registerBlockBytes(7), hit, hit}, -2},  // the last two agree
      {"damaged frame", {cut, registerBlockBytes(7), registerBlockBytes(7)}, 7},
      {"no two agree", {registerBlockBytes(1), registerBlockBytes(2), registerBlockBytes(3)}, -1},
  };
  for (const Case& c : cases) {
    image.reset();
    listener.unitReads.clear();
    listener.readFailures.clear();
    engine.readRegisters();
    for (const Bytes& a : c.answers) answer(a);
    EXPECT_TRUE(obeznik.on) << c.what;
    if (c.taken == -1) {
      EXPECT_TRUE(listener.unitReads.empty()) << c.what;
      EXPECT_EQ(image[5], 0) << c.what;
      ASSERT_EQ(listener.readFailures.size(), 1u) << c.what;
      EXPECT_EQ(listener.readFailures[0].second, ReadFailure::NoAgreement);
    } else {
      EXPECT_EQ(listener.unitReads.size(), 1u) << c.what;
      EXPECT_EQ(image[12], c.taken == -2 ? 0x47 : c.taken) << c.what;
    }
    line.takeWritten();
  }
}

TEST_F(Engine, SentRegistersAreReadBackAndDifferencesNamed) {
  image[reg::STAVJ] = 0x05;
  image[reg::VolDorMax] = 120;
  image[reg::MalyRychMin] = 0xD8;
  engine.sendRegisterBlock(Backup::Waived);
  engine.queueRegisterWrite(singleWriteAddress(reg::TPSVol), 40);
  testing::Engine::runDelays();
  EXPECT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters);
  Bytes held(image.bytes().begin(), image.bytes().end());
  held[reg::STAVJ] = 0x85;     // the unit's own bits: not compared
  held[reg::VolDorMax] = 100;  // refused by the unit
  held[reg::TPSVol] = 40;
  image[reg::CasIgnLambdy] = 9;  // an edit made meanwhile, not sent
  answerTwice(held);
  ASSERT_EQ(listener.verifications.size(), 1u);
  const auto& differ = listener.verifications[0];
  ASSERT_EQ(differ.size(), 1u);
  EXPECT_EQ(differ[0].registerNumber, reg::VolDorMax);
  EXPECT_EQ(differ[0].sent, 120);
  EXPECT_EQ(differ[0].held, 100);
  EXPECT_EQ(image[reg::VolDorMax], 100);   // the screen shows what the unit holds
  EXPECT_EQ(image[reg::CasIgnLambdy], 9);  // and keeps the edit
  EXPECT_EQ(image[reg::STAVJ], 0x85);      // the unit's own bits, not the screen's
  // Each change was checked first; the batch is compared once, by the read-back.
  EXPECT_EQ(listener.purposes,
            (std::vector{BlockPurpose::RestorePoint, BlockPurpose::RestorePoint, BlockPurpose::ReadBack}));
  EXPECT_TRUE(obeznik.on);
}

TEST_F(Engine, FactoryResetAndEepromToRamReadTheBlockOnceTheUnitHasSettled) {
  for (auto command : {&LinkEngine::factoryReset, &LinkEngine::copyEepromToRam}) {
    listener.blocks = 0;
    (engine.*command)(Backup::Waived);
    const Bytes written = line.takeWritten();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_TRUE(written[1] == FactoryReset || written[1] == CopyEepromToRam);
    for (int tick = 0; tick < UnitSettleTicks; ++tick) {
      EXPECT_TRUE(line.takeWritten().empty());
      EXPECT_FALSE(obeznik.on);
      engine.ZpozdeniTimer();
    }
    // Its witness first, which the unit answers; then the register block.
    EXPECT_EQ(line.takeWritten(), kReadRegisters);
    answerTwice(registerBlockBytes(0x33));
    line.takeWritten();
    EXPECT_EQ(listener.blocks, 1);
    EXPECT_EQ(image[10], 0x33);
    EXPECT_TRUE(obeznik.on);
  }
}

TEST_F(Engine, AnEmulationStoppedByHandIsStillWatchedForItsEnd) {
  engine.startEmulation(EmulateLoad);
  poll(1, 2, 3, 0x02);
  engine.stopEmulation();
  line.takeWritten();
  EXPECT_FALSE(engine.emulationRunning());
  poll(10, 20, 30, 0x09);  // the unit's test goes on; live values are shown again, each code
  poll(10, 20, 30, 0x09);  // once the next frame has confirmed it
  ASSERT_EQ(listener.live.size(), 2u);
  EXPECT_TRUE(line.takeWritten() == (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03}));
  poll(10, 20, 30, 0x0A);  // its end code
  poll(10, 20, 30, 0x0A);
  EXPECT_EQ(listener.codes.back(), 10);
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x0F, 0x03, 0x02, 0x0F, 0x03, 0x02, 0xFF, 0x03}));
  answerTwice(registerBlockBytes(2));
  line.takeWritten();
  EXPECT_EQ(listener.blocks, 1);
  poll(1, 1, 1, 0x0A);  // watching has ended
  EXPECT_EQ(line.takeWritten(), kPoll);
}

}  // namespace
}  // namespace dravo
