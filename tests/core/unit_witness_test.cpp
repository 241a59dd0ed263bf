// The diagnostic block as the second witness after a gap: twins told apart, and a read not
// had without it.
#include <algorithm>

#include "core/unit_behind_fixture.h"

namespace dravo {
namespace {

// Twins hold the same settings; once the diagnostic block is known, it is read first.
TEST_F(UnitBehind, TheDiagnosticBlockTellsTwinsApart) {
  connectToUnitA();
  engine.readDiagnostics();
  answerTwice(diagnostics(19, 5000));
  line.takeWritten();
  clock.now += 5000;
  engine.ObeznikTimer();
  EXPECT_EQ(line.takeWritten(), kReadDiagnostics);
  answerTwice(diagnostics(21, 800));  // the other car's unit
  EXPECT_EQ(line.takeWritten(), (Bytes{0x02, 0x80, 0x03, 0x02, 0xFF, 0x03}));
  answerTwice(registerBlockBytes(10));  // the same settings
  EXPECT_EQ(listener.verdicts, std::vector{UnitVerdict::Other});
  EXPECT_EQ(listener.otherUnits, 1);
  EXPECT_EQ(listener.diagnostics.size(), 1u);  // only the one asked for is shown
  // The same unit, its settings changed by another tool meanwhile.
  clock.now += 5000;
  engine.ObeznikTimer();
  answerTwice(diagnostics(21, 800));
  answerTwice(registerBlockBytes(30));
  EXPECT_EQ(listener.verdicts.back(), UnitVerdict::ChangedElsewhere);
  EXPECT_EQ(listener.otherUnits, 1);
}

// Once the diagnostic block is known, a read after a gap is not had without it: a twin would
// pass on its settings alone. Nothing waits behind it; it is asked for again a second on.
TEST_F(UnitBehind, AReadAfterAGapWithoutItsDiagnosticBlockIsNotHad) {
  connectToUnitA();
  engine.setPollInterval(250);
  engine.readDiagnostics();
  answerTwice(diagnostics(19, 5000));
  line.takeWritten();
  for (const bool agreeing : {false, true}) {
    clock.now += 5000;
    engine.queueRegisterWrite(0x44, 90);
    EXPECT_EQ(line.takeWritten(), kReadDiagnostics) << agreeing;
    if (agreeing) {
      answer(diagnostics(19, 5001));
      answer(diagnostics(19, 5002));  // noise on the long frame: the two reads never agree
      answer(diagnostics(19, 5003));
    } else {
      readNotAnswered();
    }
    EXPECT_FALSE(engine.unitImageKnown()) << agreeing;
    EXPECT_EQ(listener.droppedWhenUnknown, agreeing ? 2 : 1);
    const Bytes written = line.takeWritten();
    EXPECT_EQ(std::count(written.begin(), written.end(), 0x44), 0) << agreeing;  // no write went out
    clock.now += OwedReadRetryMs;
    engine.ObeznikTimer();
    EXPECT_EQ(line.takeWritten(), kReadDiagnostics) << agreeing;  // asked again, witness first
    answerTwice(diagnostics(19, 5000));
    answerTwice(registerBlockBytes(10));
    EXPECT_TRUE(engine.unitImageKnown()) << agreeing;
    EXPECT_EQ(listener.verdicts.back(), UnitVerdict::Same);
    line.takeWritten();
  }
}

}  // namespace
}  // namespace dravo
