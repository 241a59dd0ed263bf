// Which unit is behind the cable: the rule every block goes through, and when a silence is a gap.
#include "core/unit/unit_identity.h"

#include <gtest/gtest.h>

#include "core/registers/register_block.h"

namespace dravo {
namespace {

using Block = UnitIdentity::Block;

// Builds a whole 34-byte block: the fill goes in first and the two markers over it, so registers 1
// to 32 hold the fill at the index of their own number. Two blocks of different fill differ in 32
// registers, of which the judgement counts 31, as STAVJ is left out.
Block unitBlock(std::uint8_t fill) {
  Block b;
  b.fill(fill);
  b[0] = SOH;
  b[33] = ETX;
  return b;
}

// Unit A holds fill 10 in every register; what the next block is judged, by what happened since.
TEST(UnitIdentity, EveryBlockIsJudgedByWhatTheUnitHeldAndWhatWasSent) {
  // The two EEPROM states send the same command and differ in one thing: whether a block was taken
  // as the EEPROM's beforehand. With one known, the next block must match it; with none, a changed
  // register still passes as Same.
  enum class Before { Nothing, Read, Reset, EepromToRamKnown, EepromToRamUnknown, EmulationEnded };
  struct Case {
    const char* what;
    Before before;
    // A register recorded here may come back with its old value or with the one sent, and both
    // leave nothing unfit. With 90 sent to register 21, a block holding 10 or 90 there is judged
    // Same.
    std::vector<std::pair<int, int>> sent;   // register, value written since the read
    std::vector<std::pair<int, int>> holds;  // registers the block holds otherwise than 10
    Witness witness;
    UnitVerdict verdict;
    // How many registers fit neither what was held nor what was sent. The count alone doesn't
    // settle the verdict: two misfits pass as Same when both were sent, while one that was not
    // sent gives Other.
    std::size_t unfit;
    bool eepromsBlock = false;  // the block is what the EEPROM held (fill 20), not fill 10
  };
  // The rows pin the limits from both sides. Two sent registers held otherwise still pass as
  // refused writes, a third makes it another unit. A witness outweighs the registers: Other
  // overrules a block that fits fully, even after a reset, and Same turns a misfit into
  // ChangedElsewhere.
  const Case cases[] = {
      {"nothing known yet", Before::Nothing, {}, {{5, 1}}, Witness::None, UnitVerdict::FirstSight, 0},
      {"as read", Before::Read, {}, {}, Witness::None, UnitVerdict::Same, 0},
      {"STAVJ is the unit's own",
       Before::Read,
       {},
       {{reg::STAVJ, 0x45}},
       Witness::None,
       UnitVerdict::Same,
       0},
      {"one register changed", Before::Read, {}, {{21, 11}}, Witness::None, UnitVerdict::Other, 1},
      {"as sent", Before::Read, {{21, 90}}, {{21, 90}}, Witness::None, UnitVerdict::Same, 0},
      {"a write the unit never had", Before::Read, {{21, 90}}, {}, Witness::None, UnitVerdict::Same, 0},
      {"two sent, held otherwise: refused",
       Before::Read,
       {{21, 90}, {22, 40}},
       {{21, 91}, {22, 41}},
       Witness::None,
       UnitVerdict::Same,
       2},
      {"three sent, held otherwise",
       Before::Read,
       {{21, 90}, {22, 40}, {23, 5}},
       {{21, 91}, {22, 41}, {23, 6}},
       Witness::None,
       UnitVerdict::Other,
       3},
      {"a sent one refused, an unsent one changed",
       Before::Read,
       {{21, 90}},
       {{21, 91}, {30, 1}},
       Witness::None,
       UnitVerdict::Other,
       2},
      {"changed, its diagnostics the same",
       Before::Read,
       {},
       {{21, 11}},
       Witness::Same,
       UnitVerdict::ChangedElsewhere,
       1},
      {"twins: its diagnostics another's", Before::Read, {}, {}, Witness::Other, UnitVerdict::Other, 0},
      {"after a reset, anything",
       Before::Reset,
       {},
       {{21, 1}, {22, 2}, {23, 3}},
       Witness::None,
       UnitVerdict::Same,
       0},
      {"after a reset, another's diagnostics", Before::Reset, {}, {}, Witness::Other, UnitVerdict::Other, 0},
      {"EEPROM to RAM: the EEPROM's",
       Before::EepromToRamKnown,
       {},
       {},
       Witness::None,
       UnitVerdict::Same,
       0,
       true},
      {"EEPROM to RAM: not the EEPROM's",
       Before::EepromToRamKnown,
       {},
       {},
       Witness::None,
       UnitVerdict::Other,
       31},
      {"EEPROM to RAM, EEPROM never seen",
       Before::EepromToRamUnknown,
       {},
       {{21, 1}},
       Witness::None,
       UnitVerdict::Same,
       0},
      {"an emulation test set the lambda settings",
       Before::EmulationEnded,
       {},
       {{5, 1}, {6, 2}, {7, 3}},
       Witness::None,
       UnitVerdict::Same,
       0},
      {"an emulation test ended, a limit changed",
       Before::EmulationEnded,
       {},
       {{21, 1}},
       Witness::None,
       UnitVerdict::Other,
       1},
  };
  for (const Case& c : cases) {
    UnitIdentity identity;
    const Block eeprom = unitBlock(20);
    // The EEPROM's block has to be taken before the RAM's. The later call, with false, makes fill
    // 10 the block last held while fill 20 stays remembered for the EEPROM, so after EEPROM to RAM
    // a block of fill 10 has 31 registers unfit.
    if (c.before == Before::EepromToRamKnown) identity.taken(eeprom, true);  // a copy read back earlier
    if (c.before != Before::Nothing) identity.taken(unitBlock(10), false);
    // What was sent is told after the block was taken, because taking a block ends the allowance a
    // reset gives; the other way round, the reset cases would be judged as plain reads.
    if (c.before == Before::Reset) identity.factoryResetSent();
    if (c.before == Before::EmulationEnded) identity.emulationEnded();
    if (c.before == Before::EepromToRamKnown || c.before == Before::EepromToRamUnknown)
      identity.eepromToRamSent();
    SentRegisters sent;
    for (auto [n, v] : c.sent) sent.record(n, static_cast<std::uint8_t>(v));
    Block block = c.eepromsBlock ? eeprom : unitBlock(10);
    // Laid over the base block last, so a row names just the registers that stand out; the
    // register number serves as the index because the start marker fills place 0.
    for (auto [n, v] : c.holds) block[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(v);
    const IdentityJudgement j = identity.judge(block, sent, c.witness);
    EXPECT_EQ(j.verdict, c.verdict) << c.what;
    EXPECT_EQ(j.unfit.size(), c.unfit) << c.what;
    // Only a witness that says Same counts as witnessed; None and Other both leave it false.
    EXPECT_EQ(j.witnessed, c.witness == Witness::Same) << c.what;
  }
}

TEST(UnitIdentity, TheBlockTakenIsWhatTheNextIsJudgedBy) {
  UnitIdentity identity;
  identity.taken(unitBlock(10), false);
  identity.factoryResetSent();
  identity.taken(unitBlock(3), false);  // the reset's read-back
  // The allowance made by the reset is used up by its read-back, so fill 10, the block held before
  // it, is now a stranger. Judging changes nothing by itself: the next line is still compared with
  // fill 3.
  EXPECT_EQ(identity.judge(unitBlock(10), {}).verdict, UnitVerdict::Other);
  EXPECT_EQ(identity.judge(unitBlock(3), {}).verdict, UnitVerdict::Same);
  // Forgetting drops the block held as well, so even a block seen earlier is FirstSight and not
  // Other.
  identity.forget();
  EXPECT_EQ(identity.judge(unitBlock(10), {}).verdict, UnitVerdict::FirstSight);
}

// Both counts are laid down in three bytes, lowest first, total from byte 4 and gas from byte 7;
// bits above the 24th are lost. A total of 5000 (0x1388) gives 0x88, 0x13, 0x00.
DiagnosticBlock diagnostics(std::uint8_t version, std::uint8_t model, std::uint8_t year, std::uint32_t total,
                            std::uint32_t gas) {
  // The zeroing matters: bytes not set here stay equal between two blocks, so a case differs just
  // in the arguments it changes.
  DiagnosticBlock b{};
  b[0] = STX;
  b[1] = version, b[2] = model, b[3] = year;
  for (int i = 0; i < 3; ++i) {
    b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(total >> (8 * i));
    b[static_cast<std::size_t>(7 + i)] = static_cast<std::uint8_t>(gas >> (8 * i));
  }
  b[33] = ETX;
  return b;
}

// Unit A: version 3, model 7, 2019, 5000 and 3000 counts of 96 s, read at 0 ms.
TEST(UnitIdentity, TheDiagnosticBlockWitnessesWhoTheUnitIs) {
  struct Case {
    const char* what;
    DiagnosticBlock block;
    std::int64_t atMs;
    Witness said;
  };
  // An hour holds 37.5 counts of 96 s, so 37 more is within what the clock allows. The twin's 4000
  // more would need over 106 hours, and 100 more after 60000 ms fails likewise.
  const std::int64_t hour = 3600 * 1000;
  const Case cases[] = {
      {"read again at once", diagnostics(3, 7, 19, 5000, 3000), 1000, Witness::Same},
      {"an hour on gas later", diagnostics(3, 7, 19, 5037, 3037), hour, Witness::Same},
      {"another version", diagnostics(4, 7, 19, 5000, 3000), 1000, Witness::Other},
      {"another model", diagnostics(3, 8, 19, 5000, 3000), 1000, Witness::Other},
      {"another year", diagnostics(3, 7, 20, 5000, 3000), 1000, Witness::Other},
      {"less running time", diagnostics(3, 7, 19, 4999, 3000), 1000, Witness::Other},
      {"less time on gas", diagnostics(3, 7, 19, 5000, 2990), 1000, Witness::Other},
      {"more running time than the clock allows", diagnostics(3, 7, 19, 5100, 3000), 60000, Witness::Other},
      {"a twin's own running time", diagnostics(3, 7, 19, 9000, 3000), hour, Witness::Other},
  };
  for (const Case& c : cases) {
    UnitIdentity identity;
    // Asked before any block is taken: with nothing to compare, the answer is None whatever the
    // block holds. It must stay ahead of the next line, which gives the identity its reference.
    EXPECT_EQ(identity.judgeDiagnostics(c.block, c.atMs), Witness::None) << c.what;
    identity.diagnosticsTaken(diagnostics(3, 7, 19, 5000, 3000), 0);
    EXPECT_EQ(identity.judgeDiagnostics(c.block, c.atMs), c.said) << c.what;
  }
}

// What the workshop wrote into a unit: mileage 123456, serviced 14/03/25 as its 2nd service,
// error counters 3 and 5; running times and all else as unit A's.
struct Record {
  // The order of the members is relied on below: rows such as {130000, 5, 1, 27, 3} fill them by
  // position, and the named ones must follow the same order.
  std::uint32_t mileage = 123456;
  std::uint8_t day = 14, month = 3, year = 25, number = 2;
  std::uint16_t idleRich = 3, maxLean = 5;
};

DiagnosticBlock recordBlock(const Record& r) {
  // Running times are zero in both blocks compared, so they can't decide a case; the verdict rests
  // on the record and the error counters.
  DiagnosticBlock b = diagnostics(3, 7, 19, 0, 0);  // a new unit: no running time yet
  for (int i = 0; i < 3; ++i)
    b[static_cast<std::size_t>(10 + i)] = static_cast<std::uint8_t>(r.mileage >> (8 * i));
  b[13] = r.day, b[14] = r.month, b[15] = r.year, b[16] = r.number;
  // The counters take two bytes each, low byte first, and don't lie together: one is at 17 and 18,
  // the other at 31 and 32.
  b[17] = static_cast<std::uint8_t>(r.idleRich), b[18] = static_cast<std::uint8_t>(r.idleRich >> 8);
  b[31] = static_cast<std::uint8_t>(r.maxLean), b[32] = static_cast<std::uint8_t>(r.maxLean >> 8);
  return b;
}

// Twins from one batch differ only in what the workshop wrote and what they counted; the tool's
// own service record and clear are not taken for another unit.
TEST(UnitIdentity, TwinsDifferInTheirRecordAndCountersOnlyGrow) {
  enum class Hand { None, ServiceRecord, Cleared };
  struct Case {
    const char* what;
    Record now;
    Hand hand;
    Witness said;
  };
  // Day, month and year come first here and the mileage last, unlike in Record. No service number
  // is given, yet after this record both 2 and 3 are accepted, and 1 is not.
  const ServiceRecordWritten ours{5, 1, 27, 130000};
  // After our record each field may hold its old or its sent value on its own, so a new date
  // beside the old mileage is Same, while 98000 is neither 123456 nor 130000. Mileage isn't
  // treated as a counter: without our record one more is already Other, whereas error counters may
  // rise, and fall only after our clear.
  const Case cases[] = {
      {"read again", {}, Hand::None, Witness::Same},
      {"counted more errors", {.idleRich = 9, .maxLean = 6}, Hand::None, Witness::Same},
      {"a twin with another mileage", {.mileage = 98000}, Hand::None, Witness::Other},
      {"a twin with a higher mileage", {.mileage = 123457}, Hand::None, Witness::Other},
      {"a twin serviced another day", {.day = 15}, Hand::None, Witness::Other},
      {"a twin with another service number", {.number = 3}, Hand::None, Witness::Other},
      {"a twin with fewer errors", {.idleRich = 2}, Hand::None, Witness::Other},
      {"our record taken", {130000, 5, 1, 27, 3}, Hand::ServiceRecord, Witness::Same},
      {"our record not taken", {}, Hand::ServiceRecord, Witness::Same},
      {"our date taken, not the mileage", {123456, 5, 1, 27, 2}, Hand::ServiceRecord, Witness::Same},
      {"a mileage we did not write", {.mileage = 98000}, Hand::ServiceRecord, Witness::Other},
      {"a service number gone down", {130000, 5, 1, 27, 1}, Hand::ServiceRecord, Witness::Other},
      {"cleared by us", {.idleRich = 0, .maxLean = 0}, Hand::Cleared, Witness::Same},
      {"cleared by another tool", {.idleRich = 0, .maxLean = 0}, Hand::None, Witness::Other},
  };
  for (const Case& c : cases) {
    UnitIdentity identity;
    identity.diagnosticsTaken(recordBlock({}), 0);
    // Told after the reference block is taken, since it widens what may follow that block.
    if (c.hand == Hand::ServiceRecord) identity.serviceRecordSent(ours);
    if (c.hand == Hand::Cleared) identity.errorsClearSent();
    EXPECT_EQ(identity.judgeDiagnostics(recordBlock(c.now), 2000), c.said) << c.what;
  }
}

TEST(UnitIdentity, ASilenceIsAGapAfterASecondOrAPollAndItsTimeOut) {
  struct Case {
    int pollMs;
    std::int64_t gapMs;
  };
  // Poll and time-out together count once they exceed a second: 250 + 200 stays at 1000, 800 + 200
  // just reaches it, and 2000 + 200 gives 2200. A poll of 0 still gets the full second.
  for (const Case c : {Case{0, 1000}, Case{250, 1000}, Case{800, 1000}, Case{2000, 2200}})
    EXPECT_EQ(silenceGapMs(c.pollMs, 200), c.gapMs) << c.pollMs;
}

}  // namespace
}  // namespace dravo
