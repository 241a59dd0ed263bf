// The chaos bench's judges on wires and screens made by hand: each rule found where it is
// broken, and nothing found where the physics could not tell.
#include <gtest/gtest.h>

#include "core/protocol/frames.h"
#include "e2e/chaos/edit_watch.h"
#include "e2e/chaos/wire_oracle.h"

namespace dravo::chaos {
namespace {

class WireMaker {
 public:
  WireMaker& behind(int unit) {
    w.behind.push_back({t += 1000, unit, "test"});
    return *this;
  }
  WireMaker& frame(int unit, Bytes bytes, Bytes answer = {}) {
    t += 10'000;
    w.frames.push_back({t, t, unit, unit != Nobody, std::move(bytes)});
    if (unit != Nobody && !answer.empty()) {
      t += 40'000;
      w.answers.push_back({w.frames.size() - 1, unit, t - 35'000, t, std::move(answer)});
    }
    return *this;
  }
  WireMaker& readRegisters(int unit, std::uint8_t fill = 0x10) {
    return frame(unit, {STX, ReadRegisters, ETX}, block(SOH, fill));
  }
  WireMaker& readDiagnostics(int unit) { return frame(unit, {STX, ReadDiagnostics, ETX}, block(STX)); }
  WireMaker& poll(int unit) { return frame(unit, {STX, PollLive, ETX}, {STX, 1, 2, 3, 0, ETX}); }
  WireMaker& write(int unit) { return frame(unit, {STX, WriteRegisterKind, 0x44, 90, ETX}); }
  WireMaker& otherProgram(int unit) {
    w.otherPrograms.push_back({t += 1000, unit, 21, 7});
    return *this;
  }
  WireMaker& ramChange(bool kept) {
    w.ramChanges.push_back(
        {w.frames.size() - 1, w.frames.back().unit, t + 500, block(SOH), block(SOH), kept});
    return *this;
  }
  static Bytes block(std::uint8_t first, std::uint8_t fill = 0x10) {
    Bytes b(BlockLength, fill);
    b.front() = first, b.back() = ETX;
    return b;
  }
  std::vector<int> rules() const {
    std::vector<int> r;
    for (const Violation& v : judgeWire(w).violations) r.push_back(v.rule);
    return r;
  }
  Wire w;
  Micros t = 0;
};

using Rules = std::vector<int>;

TEST(WireOracle, AWriteRightAfterItsUnitsReadIsFine) {
  WireMaker m;
  m.behind(0).readRegisters(0).poll(0).write(0);
  EXPECT_EQ(m.rules(), Rules{});
  EXPECT_EQ(judgeWire(m.w).writes, 1);
}

TEST(WireOracle, AWriteIntoAUnitSwappedInAfterTheReadBreaksRulesOneAndTwo) {
  WireMaker m;
  m.behind(0).readRegisters(0).behind(1).poll(1).write(1);
  EXPECT_EQ(m.rules(), (Rules{1, 2}));
}

TEST(WireOracle, AUnitSwappedInTheInstantBeforeTheWriteIsNotJudged) {
  WireMaker m;
  m.behind(0).readRegisters(0).behind(1).write(1);  // no frame could have told
  EXPECT_EQ(m.rules(), Rules{});
  EXPECT_EQ(judgeWire(m.w).unjudged, 1);
}

// At a slow poll nothing may be said for a second: a read right before the write would have
// shown the other unit.
TEST(WireOracle, AUnitSwappedLongBeforeTheWriteIsJudgedWithNoFrameBetween) {
  WireMaker m;
  m.behind(0).readRegisters(0).behind(1);
  m.t += 900'000;
  m.write(1);
  EXPECT_EQ(m.rules(), (Rules{1, 2}));
}

TEST(WireOracle, ASilenceBetweenTheReadAndTheWriteBreaksRuleTwo) {
  WireMaker m;
  m.behind(0).readRegisters(0).behind(Nobody).poll(Nobody).behind(0).poll(0).write(0);
  EXPECT_EQ(m.rules(), Rules{2});
}

TEST(WireOracle, ASilenceNoFrameFellIntoLeavesNoTrace) {
  WireMaker m;
  m.behind(0).readRegisters(0).behind(Nobody).behind(0).poll(0).write(0);
  EXPECT_EQ(m.rules(), Rules{});
}

TEST(WireOracle, AnotherProgramsChangeCountsWhenAFrameCameAfterIt) {
  WireMaker seen, unseen;
  seen.behind(0).readRegisters(0).otherProgram(0).poll(0).write(0);
  EXPECT_EQ(seen.rules(), Rules{2});
  unseen.behind(0).readRegisters(0).otherProgram(0).write(0);
  EXPECT_EQ(unseen.rules(), Rules{});
}

// Twins hold the same registers: once diagnostics were read, they are what tells them apart.
TEST(WireOracle, OnceDiagnosticsWereReadTheyMustBeTheWrittenUnits) {
  WireMaker m;
  m.behind(0)
      .readDiagnostics(0)
      .readRegisters(0)
      .behind(Nobody)
      .poll(Nobody)
      .behind(1)
      .readRegisters(1)
      .write(1);
  EXPECT_EQ(m.rules(), (Rules{1, 2}));
  m.readDiagnostics(1).write(1);
  EXPECT_EQ(m.rules(), (Rules{1, 2}));  // the second write is fine
}

// A unit whose registers differ from the one whose diagnostics were read is another unit to the
// PC: what it writes is meant for it, but the diagnostics must still be read again.
TEST(WireOracle, AnotherUnitToldByItsRegistersStillWantsItsDiagnostics) {
  WireMaker m;
  m.behind(0)
      .readDiagnostics(0)
      .readRegisters(0)
      .behind(Nobody)
      .poll(Nobody)
      .behind(2)
      .readRegisters(2, 0x20)
      .write(2);
  EXPECT_EQ(m.rules(), Rules{2});
}

// Another program's change to a register leaves the unit the same unit: its registers read
// again after it are enough.
TEST(WireOracle, AChangeByAnotherProgramAsksForTheRegistersAloneAgain) {
  WireMaker m;
  m.behind(0).readDiagnostics(0).readRegisters(0).otherProgram(0).poll(0).readRegisters(0).write(0);
  EXPECT_EQ(m.rules(), Rules{});
}

TEST(WireOracle, ABlockAfterItsCodeIsOneWriteBegunWithTheCode) {
  WireMaker m;
  m.behind(0).readRegisters(0).frame(0, {STX, SendRegisters, ETX}).behind(1).frame(1, WireMaker::block(SOH));
  EXPECT_EQ(m.rules(), Rules{});  // swapped between the two frames of one send: nothing could tell
  EXPECT_EQ(judgeWire(m.w).writes, 1);
}

TEST(WireOracle, ABlockOverwrittenUnkeptBreaksRuleThreeUnlessItCameUnseen) {
  WireMaker unkept, kept, unseen;
  unkept.behind(0).readRegisters(0).poll(0).write(0).ramChange(false);
  EXPECT_EQ(unkept.rules(), Rules{3});
  kept.behind(0).readRegisters(0).poll(0).write(0).ramChange(true);
  EXPECT_EQ(kept.rules(), Rules{});
  unseen.behind(0).readRegisters(0).poll(0).otherProgram(0).write(0).ramChange(false);
  EXPECT_EQ(unseen.rules(), Rules{});
}

class Screen {
 public:
  std::optional<int> shown = 5;
  std::size_t words = 0;
  Micros now = 0;
  EditWatch watch{[this](const std::string&) { return shown; }, [this] { return words; },
                  [this] { return now; }};
  void turns(int n) {
    for (int i = 0; i < n; ++i) now += 20'000, watch.check(true);
  }
};

TEST(EditWatch, AnEditGoneWithoutAWordBreaksRuleFour) {
  Screen s;
  s.watch.edited("VolDorMax");
  s.shown = 7;
  s.turns(2);
  EXPECT_TRUE(s.watch.violations().empty());  // a word may still come
  s.turns(100);
  ASSERT_EQ(s.watch.violations().size(), 1u);
  EXPECT_EQ(s.watch.violations()[0].rule, 4);
}

TEST(EditWatch, AnEditGoneWithAWordOrSentIsFine) {
  Screen said, sent;
  said.watch.edited("VolDorMax");
  said.shown = 7;
  said.turns(1);
  ++said.words;  // the box comes on the next turn of the event loop
  said.turns(100);
  EXPECT_TRUE(said.watch.violations().empty());
  EXPECT_EQ(said.watch.lostWithWord(), 1);
  sent.watch.edited("VolDorMax");
  sent.watch.forgetAll();
  sent.shown = 7;
  sent.turns(100);
  EXPECT_TRUE(sent.watch.violations().empty());
}

}  // namespace
}  // namespace dravo::chaos
