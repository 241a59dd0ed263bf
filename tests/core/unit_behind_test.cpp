// The engine and the unit behind the line: a read owed whenever the unit may have changed,
// and nothing sent before it; every block judged by the identity rule, whatever it was read
// for; a restore point before every request that overwrites the unit; a read not had.
#include <cctype>

#include "core/unit_behind_fixture.h"

namespace dravo {
namespace {

TEST_F(UnitBehind, ALinkThatStartsReadsTheUnitsBlockBeforeAnythingElse) {
  engine.lineRestored();
  engine.sendRegisterBlock();
  EXPECT_EQ(line.takeWritten(), kReadRegisters);
  EXPECT_FALSE(obeznik.on);
  answerTwice(registerBlockBytes(7));
  answerCheck(diagnostics(19, 5000), registerBlockBytes(7));  // the send's own check, just before it
  ASSERT_EQ(listener.purposes, (std::vector{BlockPurpose::Connection, BlockPurpose::RestorePoint}));
  EXPECT_EQ(listener.verdicts, (std::vector{UnitVerdict::FirstSight, UnitVerdict::Same}));
  EXPECT_EQ(lastThree(line.takeWritten()), (Bytes{0x02, 0xEE, 0x03}));  // then the send
  EXPECT_EQ(image[5], 7);  // an image never filled shows the unit's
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
      {"a send's check",
       [this] {
         engine.sendRegisterBlock();
         answerTwice(diagnostics(19, 5000));
       }},
      {"a copy's check",
       [this] {
         engine.copyRamToEeprom();
         answerTwice(diagnostics(24, 900));  // another car's unit
       }},
      {"a send's read-back",
       [this] {
         engine.sendRegisterBlock();
         answerCheck(diagnostics(19, 5000), registerBlockBytes(10));  // the unit as read
         runDelays();
         answerTwice(diagnostics(23, 700));  // its witness: another unit's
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
    answerTwice(registerBlockBytes(10));
    c.start();
    listener.purposes.clear();
    listener.verdicts.clear();
    listener.verifications.clear();
    listener.otherUnits = 0;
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

// After a reset the unit may stay silent for long: whenever it answers, its block is the unit
// after the reset if its diagnostic block (read just before the reset) says so, and it is
// asked for until then; another unit answering meanwhile is not taken for the reset one.
class LateReset : public UnitBehind, public ::testing::WithParamInterface<bool> {};

TEST_P(LateReset, IsTheUnitAfterTheResetOnlyByItsDiagnostics) {
  const bool another = GetParam();
  {
    connectToUnitA();
    engine.setPollInterval(250);
    engine.factoryReset();
    answerCheck(diagnostics(19, 5000), registerBlockBytes(10));
    for (int tick = 0; tick < UnitSettleTicks; ++tick) engine.ZpozdeniTimer();
    readNotAnswered();
    EXPECT_EQ(listener.unknownBecause.back(), UnknownBecause::ReadBackNotHad);
    for (int second = 0; second < 12; ++second) {
      clock.now += OwedReadRetryMs;
      line.takeWritten();
      engine.ObeznikTimer();
      EXPECT_EQ(line.takeWritten(), kReadDiagnostics) << second;  // the witness first
      readNotAnswered();
    }
    clock.now += OwedReadRetryMs;
    engine.ObeznikTimer();
    answerTwice(diagnostics(another ? 22 : 19, 5001));
    Bytes defaults = registerBlockBytes(10);
    defaults[21] = 120, defaults[22] = 60, defaults[30] = 35;
    answerTwice(defaults);
    EXPECT_EQ(listener.verdicts.back(), another ? UnitVerdict::Other : UnitVerdict::Same) << another;
    EXPECT_EQ(listener.otherUnits, another ? 1 : 0) << another;
    EXPECT_TRUE(engine.unitImageKnown());
  }
}

INSTANTIATE_TEST_SUITE_P(UnitBehind, LateReset, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? "AnotherAnswers" : "TheResetUnitAnswers";
});

// Every change, and what the unit behind the cable is when its check is read.
struct ChangeCase {
  const char* what;
  void (*request)(LinkEngine&);
  std::uint8_t code;  // a byte of the change on the wire
  UnitChange change;
};

void send(LinkEngine& e) { e.sendRegisterBlock(); }
void zapisz(LinkEngine& e) { e.queueRegisterWrite(0x44, 90); }
void ramToEeprom(LinkEngine& e) { e.copyRamToEeprom(); }
void eepromToRam(LinkEngine& e) { e.copyEepromToRam(); }
void reset(LinkEngine& e) { e.factoryReset(); }
void clear(LinkEngine& e) { e.clearErrors(); }
void record(LinkEngine& e) { e.startServiceRecord({2027, 1, 5}); }

const ChangeCase kChanges[] = {
    {"send", send, SendRegisters, UnitChange::SendBlock},
    {"zapisz", zapisz, WriteRegisterKind, UnitChange::RegisterWrite},
    {"RAM to EEPROM", ramToEeprom, CopyRamToEeprom, UnitChange::RamToEeprom},
    {"EEPROM to RAM", eepromToRam, CopyEepromToRam, UnitChange::EepromToRam},
    {"factory reset", reset, FactoryReset, UnitChange::FactoryReset},
    {"clear errors", clear, ClearErrors, UnitChange::ClearErrors},
    {"service record", record, WriteServiceKind, UnitChange::ServiceRecord},
};

enum class Behind { Same, Other };

class EveryChange : public UnitBehind, public ::testing::WithParamInterface<std::tuple<ChangeCase, Behind>> {
 protected:
  // The change's frames, once its delays have run.
  Bytes changeWritten() {
    for (int i = 0; i < 20; ++i) {
      if (zpozdeni.on) engine.ZpozdeniTimer();
      if (zpozServis.on) engine.ZpozServisTimer();
    }
    return line.takeWritten();
  }
  bool has(const Bytes& bytes, std::uint8_t b) {
    return std::find(bytes.begin(), bytes.end(), b) != bytes.end();
  }
};

// Read, judge, then write: the unit as read goes ahead; another unit, or settings another tool
// changed with no gap at all, stops the change unsent. The block read is kept either way.
TEST_P(EveryChange, ReadsTheUnitJustBeforeAndGoesOnlyToTheUnitMeant) {
  const auto& [c, behind] = GetParam();
  connectToUnitA();  // read a moment ago: no silence since
  c.request(engine);
  if (engine.pendingReply() == PendingReply::SendRegisterWrite) engine.ZpozdeniTimer();  // its 50 ms
  EXPECT_EQ(line.takeWritten(), kReadDiagnostics);
  EXPECT_TRUE(listener.changes.empty());
  answerCheck(diagnostics(19, 5000), registerBlockBytes(behind == Behind::Same ? 10 : 22));
  const Bytes written = changeWritten();
  const bool goes = behind == Behind::Same;
  EXPECT_EQ(has(written, c.code), goes);
  EXPECT_EQ(listener.changes, goes ? std::vector{c.change} : std::vector<UnitChange>{});
  EXPECT_EQ(listener.otherUnits, goes ? 0 : 1);
  EXPECT_EQ(listener.purposes.front(), goes ? BlockPurpose::RestorePoint : BlockPurpose::Connection);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EveryChange,
    ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Values(Behind::Same, Behind::Other)),
    [](const auto& info) {
      std::string name = std::get<0>(info.param).what;
      std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
      return name + (std::get<1>(info.param) == Behind::Same ? "ToTheUnitRead" : "ToAnother");
    });

// A twin swapped in after the check, in the moment before the change, gets it: nothing can see
// that in time. The read-back's diagnostic block says it at once.
TEST_F(UnitBehind, ATwinSwappedInAfterTheCheckIsSaidByTheReadBack) {
  connectToUnitA();
  engine.queueRegisterWrite(0x44, 90);
  answerCheck(diagnostics(19, 5000), registerBlockBytes(10));  // unit A
  const Bytes written = line.takeWritten();
  EXPECT_EQ(std::count(written.begin(), written.end(), WriteRegisterKind), 1);
  answerTwice(diagnostics(23, 700));  // its twin, from here on: the same settings
  answerTwice(registerBlockBytes(10));
  EXPECT_EQ(listener.otherUnits, 1);
  EXPECT_TRUE(listener.verifications.empty());  // not taken for the unit that took the write
}

// A change that writes the diagnostic block reads it again after the register block: a twin
// swapped in between (the same settings, another mileage or fewer errors) gets nothing.
TEST_F(UnitBehind, AChangeToTheDiagnosticBlockReadsItLast) {
  for (void (*request)(LinkEngine&) : {record, clear}) {
    connectToUnitA();
    listener.otherUnits = 0;
    request(engine);
    answerTwice(diagnostics(19, 5000));   // unit A
    answerTwice(registerBlockBytes(10));  // its twin from here on
    Bytes twin = diagnostics(19, 5000);
    twin[10] = 7;  // another mileage
    answerTwice(twin);
    for (int i = 0; i < 20; ++i) {
      engine.ZpozdeniTimer();
      engine.ZpozServisTimer();
    }
    const Bytes written = line.takeWritten();
    EXPECT_EQ(std::count(written.begin(), written.end(), WriteServiceKind), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), ClearErrors), 0);
    EXPECT_EQ(listener.otherUnits, 1);
    engine.lineClosed();
  }
}

// A silence between the check's diagnostic block and its register block: whoever answers after
// it may be another unit (a twin would pass on its settings), so the change is not made and the
// unit is read again from its diagnostic block.
TEST_F(UnitBehind, ASilenceInsideTheCheckDropsTheChange) {
  connectToUnitA();
  engine.queueRegisterWrite(0x44, 90);
  engine.ZpozdeniTimer();
  answerTwice(diagnostics(19, 5000));
  engine.ReplyTimeoutTimer();  // the register block does not come
  EXPECT_EQ(listener.unknowns, 1);
  answerTwice(registerBlockBytes(10));  // late, or a twin's
  for (int i = 0; i < 3; ++i) engine.ZpozdeniTimer();
  const Bytes written = line.takeWritten();
  EXPECT_EQ(std::count(written.begin(), written.end(), WriteRegisterKind), 0);
  clock.now += OwedReadRetryMs;
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kReadDiagnostics);
}

// The unit read just before a change but not kept on disk: the technician says whether the
// change goes on, and if so the unit is read again first (the question may have been open
// long). A check the unit does not answer drops the change: the unit may be gone.
TEST_F(UnitBehind, ACheckNotKeptAsksAndACheckNotAnsweredDropsTheChange) {
  struct Case {
    const char* what;
    bool answered, goOn;
  };
  const Case cases[] = {
      {"not answered", false, false}, {"not kept, stop", true, false}, {"not kept, go on", true, true}};
  for (const Case& c : cases) {
    connectToUnitA();
    listener.restorePointsMissing.clear();
    listener.unknowns = 0;
    listener.keepsRestorePoints = false;
    listener.goOnWithout = c.goOn;
    engine.queueRegisterWrite(0x44, 90);
    engine.ZpozdeniTimer();  // its 50 ms, then the check
    if (c.answered) {
      answerCheck(diagnostics(19, 5000), registerBlockBytes(10));
    } else {
      readNotAnswered();
    }
    EXPECT_EQ(listener.restorePointsMissing.size(), c.answered ? 1u : 0u) << c.what;
    EXPECT_EQ(listener.unknowns, c.answered ? 0 : 1) << c.what;
    if (c.goOn) answerCheck(diagnostics(19, 5000), registerBlockBytes(10));  // read again before it goes
    for (int i = 0; i < 3; ++i) engine.ZpozdeniTimer();
    const Bytes written = line.takeWritten();
    EXPECT_EQ(std::count(written.begin(), written.end(), WriteRegisterKind), c.goOn ? 1 : 0) << c.what;
    EXPECT_EQ(listener.restorePointsMissing.size(), c.answered ? 1u : 0u) << c.what;  // asked once
    engine.lineClosed();
    listener.keepsRestorePoints = true;
  }
}

TEST_F(UnitBehind, AReadBackNotHadLeavesTheUnitUnknownUntilABlockArrives) {
  connectToUnitA();
  engine.factoryReset(Backup::Waived);
  answerCheck(diagnostics(19, 5000), registerBlockBytes(10));
  for (int tick = 0; tick < UnitSettleTicks; ++tick) engine.ZpozdeniTimer();
  EXPECT_EQ(lastThree(line.takeWritten()), kReadDiagnostics);  // the read-back, its witness first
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
  EXPECT_EQ(line.takeWritten(), kReadDiagnostics);
  answerTwice(diagnostics(19, 5000));
  answerTwice(registerBlockBytes(0x21));
  EXPECT_TRUE(engine.unitImageKnown());
  EXPECT_EQ(listener.unknowns, 1);
  EXPECT_EQ(image[10], 0x21);
  EXPECT_TRUE(obeznik.on);
  EXPECT_FALSE(zpozdeni.on);
}

// The copy's STAVJ is built from the unit's own as its check reads it, not as read before.
TEST_F(UnitBehind, RamToEepromBuildsStavjFromTheUnitsOwn) {
  engine.readRegisters();
  Bytes unit = registerBlockBytes(0);
  unit[reg::STAVJ] = 0x05;
  answerTwice(unit);
  line.takeWritten();
  image[reg::STAVJ] = 0x80;  // what the screen held does not count
  engine.copyRamToEeprom();
  unit[reg::STAVJ] = 0x07;  // the unit set a bit of its own since
  answerCheck(diagnostics(19, 5000), unit);
  ASSERT_GE(line.written.size(), 2u);  // the copy, then its read-back
  EXPECT_EQ(line.written[line.written.size() - 2], (Bytes{0x02, 0xB4, 0x30, 0x47, 0x03, 0x02, 0x04, 0x03}));
}

}  // namespace
}  // namespace dravo
