// The engine and the unit behind the line: the block read first on every connection and after
// silence, a restore point before every request that overwrites the unit, and a read-back
// that could not be had.
#include "core/engine_fixture.h"

namespace dravo {
namespace {

using testing::Bytes;
using testing::kPoll;
using testing::kReadRegisters;
using testing::registerBlockBytes;

class UnitBehind : public testing::Engine {
 protected:
  // A poll that gets no answer at all: its time-out ends it.
  void missedPoll() {
    engine.ObeznikTimer();
    engine.ReplyTimeoutTimer();
  }
  // A block request whose two tries get no answer.
  void readNotAnswered() {
    engine.ReplyTimeoutTimer();
    engine.ReplyTimeoutTimer();
  }
};

TEST_F(UnitBehind, ALinkThatStartsReadsTheUnitsBlockBeforeAnythingElse) {
  engine.lineRestored();
  engine.sendRegisterBlock();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  EXPECT_FALSE(obeznik.on);
  answerTwice(registerBlockBytes(7));
  ASSERT_EQ(listener.purposes, std::vector{BlockPurpose::Connection});
  EXPECT_EQ(line.takeWritten(),
            (Bytes{0x02, 0xFF, 0x03, 0x02, 0xEE, 0x03}));  // the second read, then the send
  EXPECT_EQ(image[5], 7);                                  // an image never filled shows the unit's
}

TEST_F(UnitBehind, AUnitAnsweringAfterSilenceIsReadFirst) {
  struct Case {
    int missed;
    bool read;
  };
  for (const Case c : {Case{SilentAfterMissedPolls - 1, false}, Case{SilentAfterMissedPolls, true}}) {
    listener.purposes.clear();
    for (int i = 0; i < c.missed; ++i) missedPoll();
    line.takeWritten();
    poll(1, 2, 3);
    const Bytes written = line.takeWritten();
    EXPECT_EQ(Bytes(written.end() - 3, written.end()) == kReadRegisters, c.read) << c.missed;
    if (!c.read) continue;
    answerTwice(registerBlockBytes(3));
    EXPECT_EQ(listener.purposes, std::vector{BlockPurpose::Connection});
  }
}

// The change is told as it goes out, after its restore point: the history's "before".
TEST_F(UnitBehind, EveryGuardedRequestKeepsTheUnitsBlockFirst) {
  struct Case {
    void (LinkEngine::*request)(Backup);
    std::uint8_t code;  // the command's byte in what follows the restore point
    UnitChange change;
  };
  for (const Case c : {Case{&LinkEngine::sendRegisterBlock, SendRegisters, UnitChange::SendBlock},
                       Case{&LinkEngine::factoryReset, FactoryReset, UnitChange::FactoryReset},
                       Case{&LinkEngine::copyEepromToRam, CopyEepromToRam, UnitChange::EepromToRam},
                       Case{&LinkEngine::copyRamToEeprom, CopyRamToEeprom, UnitChange::RamToEeprom}}) {
    engine.lineRestored(ConnectionRead::No);  // a new link: nothing kept yet
    listener.purposes.clear();
    listener.changes.clear();
    (engine.*c.request)(Backup::Required);
    EXPECT_EQ(line.takeWritten(), kReadRegisters);
    EXPECT_TRUE(listener.changes.empty());
    answerTwice(registerBlockBytes(9));
    EXPECT_EQ(listener.purposes, std::vector{BlockPurpose::RestorePoint});
    EXPECT_EQ(listener.changes, std::vector{c.change});
    const Bytes after = line.takeWritten();
    EXPECT_NE(std::find(after.begin(), after.end(), c.code), after.end()) << int(c.code);
    runDelays();
    if (engine.pendingReply() == PendingReply::AwaitRegisters) answerTwice(registerBlockBytes(9));
    line.takeWritten();
  }
}

// After a reset the unit holds what nobody has read: the next guarded request keeps it first.
// A send writes the screen's own values, read back and kept: the next one goes at once.
TEST_F(UnitBehind, AResetLeavesTheNextGuardedRequestToKeepTheBlockAgain) {
  engine.readRegisters();
  answerTwice(registerBlockBytes(1));
  line.takeWritten();
  engine.sendRegisterBlock();
  runDelays();
  answerTwice(registerBlockBytes(0));  // the read-back
  line.takeWritten();
  engine.factoryReset();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x50, 0x03}));  // kept since: at once
  for (int i = 0; i < 1000 && !obeznik.on; ++i) {            // the unit stays busy: no read-back at all
    engine.ZpozdeniTimer();
    if (engine.pendingReply() == PendingReply::AwaitRegisters) readNotAnswered();
  }
  line.takeWritten();
  listener.purposes.clear();
  engine.copyEepromToRam();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // what the reset left is kept first
  answerTwice(registerBlockBytes(2));
  EXPECT_EQ(listener.purposes, std::vector{BlockPurpose::RestorePoint});
}

TEST_F(UnitBehind, WithoutARestorePointTheRequestWaitsForTheTechnician) {
  struct Case {
    const char* what;
    bool answered, kept, goOn;
    RestorePointProblem problem;
  };
  const Case cases[] = {
      {"no answer, stop", false, true, false, RestorePointProblem::NoAnswer},
      {"no answer, go on", false, true, true, RestorePointProblem::NoAnswer},
      {"not written, stop", true, false, false, RestorePointProblem::NotKept},
      {"not written, go on", true, false, true, RestorePointProblem::NotKept},
  };
  for (const Case& c : cases) {
    engine.lineRestored(ConnectionRead::No);
    listener.restorePointsMissing.clear();
    listener.keepsRestorePoints = c.kept;
    listener.goOnWithout = c.goOn;
    engine.factoryReset();
    line.takeWritten();
    if (c.answered)
      answerTwice(registerBlockBytes(9));
    else
      readNotAnswered();
    ASSERT_EQ(listener.restorePointsMissing.size(), 1u) << c.what;
    EXPECT_EQ(listener.restorePointsMissing[0], std::pair(GuardedAction::FactoryReset, c.problem)) << c.what;
    const Bytes written = line.takeWritten();  // the read's second try, and the reset if it goes on
    EXPECT_EQ(Bytes(written.end() - 3, written.end()) == (Bytes{0x02, 0x50, 0x03}), c.goOn) << c.what;
    if (!c.goOn) {
      EXPECT_TRUE(obeznik.on) << c.what;  // dropped: polling resumes
    }
    for (int i = 0; i < 20 && engine.pendingReply() != PendingReply::AwaitRegisters; ++i)
      engine.ZpozdeniTimer();
    if (c.goOn) answerTwice(registerBlockBytes(9));
    line.takeWritten();
  }
}

TEST_F(UnitBehind, AReadBackNotHadLeavesTheUnitUnknownUntilABlockArrives) {
  engine.factoryReset(Backup::Waived);
  for (int tick = 0; tick < UnitSettleTicks; ++tick) engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x50, 0x03, 0x02, 0xFF, 0x03}));
  readNotAnswered();
  EXPECT_FALSE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknowns, 1);
  EXPECT_TRUE(listener.readFailures.empty());  // said once, as not known, not as a failed read
  line.takeWritten();
  for (int tick = 0; tick < ReadBackRetryTicks; ++tick) {
    EXPECT_TRUE(line.takeWritten().empty());
    engine.ZpozdeniTimer();
  }
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // asked again a second on
  answerTwice(registerBlockBytes(0x21));
  EXPECT_TRUE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknowns, 1);
  EXPECT_EQ(image[10], 0x21);
  EXPECT_TRUE(obeznik.on);
}

TEST_F(UnitBehind, ReadBacksStopBeingAskedForAfterTheirTries) {
  engine.copyEepromToRam(Backup::Waived);
  for (int i = 0; i < 1000 && !obeznik.on; ++i) {
    engine.ZpozdeniTimer();
    if (engine.pendingReply() == PendingReply::AwaitRegisters) readNotAnswered();
  }
  EXPECT_TRUE(obeznik.on);  // polling comes back; the next connection read will tell
  EXPECT_FALSE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknowns, 1);
}

TEST_F(UnitBehind, RamToEepromBuildsStavjFromTheUnitsOwn) {
  engine.readRegisters();
  Bytes unit = registerBlockBytes(0);
  unit[reg::STAVJ] = 0x05;
  answerTwice(unit);
  line.takeWritten();
  image[reg::STAVJ] = 0x80;  // what the screen held does not count
  engine.copyRamToEeprom();
  EXPECT_EQ(line.written.front(), (Bytes{0x02, 0xB4, 0x30, 0x45, 0x03, 0x02, 0x04, 0x03}));
}

}  // namespace
}  // namespace dravo
