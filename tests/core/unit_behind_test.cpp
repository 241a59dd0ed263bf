// The engine and the unit behind the line: a read owed whenever the unit may have changed,
// and nothing sent before it; every block judged by the identity rule, whatever it was read
// for; a restore point before every request that overwrites the unit; a read not had.
#include "core/unit_behind_fixture.h"

namespace dravo {
namespace {

TEST_F(UnitBehind, ALinkThatStartsReadsTheUnitsBlockBeforeAnythingElse) {
  engine.lineRestored();
  engine.sendRegisterBlock();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  EXPECT_FALSE(obeznik.on);
  answerTwice(registerBlockBytes(7));
  ASSERT_EQ(listener.purposes, std::vector{BlockPurpose::Connection});
  EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::FirstSight});
  EXPECT_EQ(line.takeWritten(),
            (Bytes{0x02, 0xFF, 0x03, 0x02, 0xEE, 0x03}));  // the second read, then the send
  EXPECT_EQ(image[5], 7);                                  // an image never filled shows the unit's
}

// A gap is time without an answer, whatever the poll: a second, or a poll and its time-out.
TEST_F(UnitBehind, AUnitHeardAfterAGapIsReadFirst) {
  struct Case {
    int pollMs;
    std::int64_t silentMs;
    bool read;
  };
  for (const Case c : {Case{250, 900, false}, Case{250, 1100, true}, Case{2000, 2150, false},
                       Case{2000, 4000, true}, Case{0, 1100, true}}) {
    connectToUnitA();
    engine.setPollInterval(c.pollMs);
    missedPoll();
    clock.now += c.silentMs;
    line.takeWritten();
    engine.ObeznikTimer();
    EXPECT_EQ(line.takeWritten(), c.read ? kReadRegisters : kPoll) << c.pollMs << " " << c.silentMs;
    if (!c.read) {
      engine.ReplyTimeoutTimer();
      continue;
    }
    answerTwice(registerBlockBytes(10));
    EXPECT_EQ(listener.purposes, std::vector{BlockPurpose::Connection});
    EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::Same});
  }
}

TEST_F(UnitBehind, PollsHeldOweARead) {
  connectToUnitA();
  engine.pollHeld();  // a recording on the screen, for less than a second
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
}

// Whatever the technician asks for after a gap waits behind the read; another unit's block
// stops it, unsent.
TEST_F(UnitBehind, NothingGoesOutAfterAGapBeforeTheUnitIsRead) {
  struct Case {
    const char* what;
    std::function<void(LinkEngine&)> request;
  };
  const Case cases[] = {
      {"send", [](LinkEngine& e) { e.sendRegisterBlock(); }},
      {"zapisz", [](LinkEngine& e) { e.queueRegisterWrite(0x44, 99); }},
      {"reset", [](LinkEngine& e) { e.factoryReset(); }},
      {"RAM to EEPROM", [](LinkEngine& e) { e.copyRamToEeprom(); }},
      {"diagnostics", [](LinkEngine& e) { e.readDiagnostics(); }},
      {"service record",
       [](LinkEngine& e) {
         e.startServiceRecord({2026, 12, 17});
       }},
  };
  for (const Case& c : cases) {
    connectToUnitA();
    listener.otherUnits = listener.droppedForOtherUnit = 0;
    listener.changes.clear();
    clock.now += 5000;  // the cable moved meanwhile
    c.request(engine);
    EXPECT_EQ(line.takeWritten(), kReadRegisters) << c.what;
    answerTwice(registerBlockBytes(22));
    runDelays();
    EXPECT_EQ(line.takeWritten(), kReadRegisters) << c.what;  // the second read, and nothing else
    EXPECT_EQ(listener.otherUnits, 1) << c.what;
    EXPECT_EQ(listener.droppedForOtherUnit, 1) << c.what;
    EXPECT_TRUE(listener.changes.empty()) << c.what;
    EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::Other}) << c.what;
    EXPECT_TRUE(obeznik.on) << c.what;
  }
}

// A block read for any purpose that another unit answers is taken as that unit's connection.
TEST_F(UnitBehind, EveryBlockGoesThroughTheIdentityRule) {
  struct Case {
    const char* what;
    std::function<void()> start;  // leaves a register read out
  };
  const Case cases[] = {
      {"asked", [this] { engine.readRegisters(); }},
      {"a send's read-back",
       [this] {
         engine.sendRegisterBlock();
         runDelays();
       }},
      {"a restore point",
       [this] {
         engine.lineRestored(ConnectionRead::No);  // nothing kept on this link yet
         engine.copyEepromToRam();
       }},
      {"an emulation test's end",
       [this] {
         engine.startEmulation(EmulateIdle);
         poll(0, 0, 0, 5);  // an end code
       }},
  };
  for (const Case& c : cases) {
    connectToUnitA();
    engine.readRegisters();
    answerTwice(registerBlockBytes(10));  // the restore point is current: a send goes at once
    listener.purposes.clear();
    listener.verdicts.clear();
    listener.verifications.clear();
    listener.otherUnits = 0;
    c.start();
    line.takeWritten();
    ASSERT_EQ(engine.pendingReply(), PendingReply::AwaitRegisters) << c.what;
    answerTwice(registerBlockBytes(22));
    runDelays();
    EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::Other}) << c.what;
    // The technician's own read replaces the screen; any other is the new unit's connection.
    EXPECT_EQ(listener.purposes,
              std::vector{c.what == std::string("asked") ? BlockPurpose::Asked : BlockPurpose::Connection})
        << c.what;
    EXPECT_EQ(listener.otherUnits, 1) << c.what;
    EXPECT_TRUE(listener.verifications.empty()) << c.what;    // not "the unit refused them"
    EXPECT_EQ(line.takeWritten(), kReadRegisters) << c.what;  // its second read only
  }
}

TEST_F(UnitBehind, AReadOwedAndNotHadLeavesTheUnitUnknownAndIsAskedAgain) {
  connectToUnitA();
  engine.setPollInterval(250);
  clock.now += 5000;
  engine.queueRegisterWrite(0x44, 99);
  readNotAnswered();
  EXPECT_FALSE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknownBecause, std::vector{UnknownBecause::ConnectionReadNotHad});
  EXPECT_EQ(listener.droppedWhenUnknown, 1);  // the write went nowhere
  EXPECT_TRUE(listener.readFailures.empty());
  line.takeWritten();
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kPoll);  // polling goes on meanwhile
  engine.ReplyTimeoutTimer();
  clock.now += OwedReadRetryMs;
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // a second on, the read again
  answerTwice(registerBlockBytes(10));
  EXPECT_TRUE(engine.unitImageKnown());
  EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::Same});
  EXPECT_EQ(listener.unknowns, 1);
}

// After a reset the unit may stay silent for long: whenever it answers, its block is the
// unit after the reset, not another unit, and it is asked for until then.
TEST_F(UnitBehind, AResetAnsweredLateIsTheUnitAfterTheReset) {
  connectToUnitA();
  engine.setPollInterval(250);
  engine.factoryReset();
  answerTwice(registerBlockBytes(10));  // the restore point
  for (int tick = 0; tick < UnitSettleTicks; ++tick) engine.ZpozdeniTimer();
  readNotAnswered();
  EXPECT_EQ(listener.unknownBecause, std::vector{UnknownBecause::ReadBackNotHad});
  for (int second = 0; second < 12; ++second) {
    clock.now += OwedReadRetryMs;
    line.takeWritten();
    engine.ObeznikTimer();
    EXPECT_EQ(line.takeWritten(), kReadRegisters) << second;
    readNotAnswered();
  }
  clock.now += OwedReadRetryMs;
  engine.ObeznikTimer();
  Bytes defaults = registerBlockBytes(10);
  defaults[21] = 120, defaults[22] = 60, defaults[30] = 35;
  answerTwice(defaults);
  EXPECT_EQ(listener.verdicts.back(), UnitVerdict::Same);
  EXPECT_EQ(listener.purposes.back(), BlockPurpose::ReadBack);
  EXPECT_EQ(listener.otherUnits, 0);
  EXPECT_TRUE(engine.unitImageKnown());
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

// After a reset the unit holds what nobody has read: the block owed is read before the next
// guarded request, and is its restore point. A send read back needs none: it goes at once.
TEST_F(UnitBehind, AResetNotReadBackIsReadBeforeTheNextGuardedRequest) {
  engine.readRegisters();
  answerTwice(registerBlockBytes(1));
  line.takeWritten();
  engine.sendRegisterBlock();
  runDelays();
  answerTwice(registerBlockBytes(0));  // the read-back
  line.takeWritten();
  engine.factoryReset();
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x50, 0x03}));  // kept since: at once
  for (int tick = 0; tick < UnitSettleTicks; ++tick) engine.ZpozdeniTimer();
  readNotAnswered();
  line.takeWritten();
  listener.purposes.clear();
  engine.copyEepromToRam();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);  // what the reset left, before all else
  answerTwice(registerBlockBytes(2));
  EXPECT_EQ(listener.purposes, std::vector{BlockPurpose::ReadBack});
  EXPECT_EQ(lastThree(line.takeWritten()), (Bytes{0x02, 0x60, 0x03}));  // that block was its restore point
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
    EXPECT_EQ(lastThree(written) == (Bytes{0x02, 0x50, 0x03}), c.goOn) << c.what;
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
  // Without polling, the delay tick asks again a second on.
  for (int tick = 0; tick < 5; ++tick) {
    EXPECT_TRUE(zpozdeni.on);
    engine.ZpozdeniTimer();
  }
  EXPECT_TRUE(line.takeWritten().empty());
  clock.now += OwedReadRetryMs;
  engine.ZpozdeniTimer();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  answerTwice(registerBlockBytes(0x21));
  EXPECT_TRUE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknowns, 1);
  EXPECT_EQ(image[10], 0x21);
  EXPECT_TRUE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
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
