/*
 * Pins down the byte arithmetic between the controls on the screen and the unit's registers.
 * Spin-edit rows turn a shown value into an address and a stored byte and back, and typed text is
 * judged before anything is stored. Status buttons are rules that set or clear a few bits of LAMST
 * or TPSST; StatusCopies applies them to edited copies, which reach the stored ones through
 * confirm. The last test splits an emulation byte into its code and the decisions that follow from
 * it.
 */
#include "core/registers/register_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/diagnostics/service_record.h"
#include "core/emulation/emulation_codes.h"
#include "core/registers/register_block.h"
#include "core/registers/status_bits.h"

namespace dravo {
namespace {

// Speed rows (Rych) store the value negated modulo 256, so 40 goes out as 256 - 40 = 216 = 0xD8
// and 255 as 1. The other rows send the value as it is, so 200 stays 0xC8.
TEST(RegisterRules, EveryZapiszSendsToItsRegistersAddress) {
  struct Case {
    const char* control;
    int value;
    std::uint8_t address, sent;
  };
  const Case cases[] = {{"MalyRychMin", 40, 0x39, 0xD8}, {"TPSVelky", 200, 0x42, 0xC8},
                        {"VolRychMin", 1, 0x37, 0xFF},   {"VolDorMax", 100, 0x44, 100},
                        {"MaxDorMin", 7, 0x4B, 7},       {"MaxRychMax", 255, 0x3E, 1}};
  for (const auto& c : cases) {
    const SpinEditRow* row = spinEditRowFor(c.control);
    // ASSERT and not EXPECT, because the next lines dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(singleWriteAddress(row->registerNumber), c.address) << c.control;
    EXPECT_EQ(storedByte(*row, c.value), c.sent) << c.control;
  }
  EXPECT_EQ(shownValue(*spinEditRowFor("MalyRychMax"), 56), 200);
  // Negating a stored 0 would give 256, which a byte box cannot show, so it shows 255. A stored 1
  // shows 255 too, which means the shown speed alone does not identify the byte.
  EXPECT_EQ(shownValue(*spinEditRowFor("MalyRychMax"), 0), 255);
  EXPECT_EQ(shownValue(*spinEditRowFor("VolDorMin"), 0), 0);
}

// Three outcomes are kept apart. A number in range is stored with its text left alone, a number
// out of range is clamped and the text replaced without a beep, and text that is no number beeps,
// shows 0 and stores nothing. Digits too long for an integer type clamp like other large numbers.
// The mileage limit 16777215 is 2^24 - 1, the most that three bytes hold.
TEST(RegisterRules, EditBoxAndMileageText) {
  struct Case {
    bool mileage;  // the mileage rule, else the edit-box rule
    const char* text;
    const char* replace;
    bool beep;
    // -1 means nothing is stored. It cannot be mistaken for a result, since negative input is
    // clamped to 0.
    int store;
  };
  const Case cases[] = {{false, "17", nullptr, false, 17},
                        {false, "300", "255", false, 255},
                        {false, "-7", "0", false, 0},
                        {false, "", "0", true, -1},
                        {false, "-", "0", true, -1},
                        {false, "12a", "0", true, -1},
                        {false, "+5", nullptr, false, 5},
                        {false, "99999999999999999999999", "255", false, 255},
                        {true, "123456", nullptr, false, 123456},
                        {true, "16777215", nullptr, false, 16777215},
                        {true, "16777216", "16777215", false, 16777215},
                        {true, "99999999999999999999999", "16777215", false, 16777215},
                        {true, "-5", "0", false, 0},
                        {true, "", "0", true, -1},
                        {true, "12 km", "0", true, -1}};
  for (const auto& c : cases) {
    const EditVerdict v = c.mileage ? judgeMileageText(c.text) : judgeByteText(c.text);
    EXPECT_EQ(v.replaceText.has_value(), c.replace != nullptr) << c.text;
    if (c.replace) {
      EXPECT_EQ(*v.replaceText, c.replace) << c.text;
    }
    EXPECT_EQ(v.beep, c.beep) << c.text;
    EXPECT_EQ(v.store.value_or(-1), c.store) << c.text;
  }
}

// The other six bits must survive: 0xC1 loses bit 7, keeps bits 6 and 0 and becomes 0x41. A byte
// that already has the wanted pattern, 0x40, is unchanged.
TEST(RegisterRules, RamToEepromSetsBit6AndClearsBit7OfStavj) {
  const std::pair<std::uint8_t, std::uint8_t> cases[] = {{0x80, 0x40}, {0x05, 0x45}, {0x00, 0x40},
                                                         {0xFF, 0x7F}, {0x40, 0x40}, {0xC1, 0x41}};
  for (auto [before, after] : cases) EXPECT_EQ(stavjForEepromCopy(before), after) << int(before);
}

TEST(StatusBits, CopiesLoadChooseConfirmAndRevert) {
  StatusCopies copies;
  copies.loadStored(0x02, 0x01);  // mode R01, TPS rising
  EXPECT_EQ(copies.editedLamst(), 0x02);
  EXPECT_EQ(copies.editedTpsst(), 0x01);

  // R11 sets bits 1 and 2 of LAMST, turning 0x02 into 0x06. Klesajici clears bit 0 of TPSST.
  copies.choose(*statusRuleFor("R11"));
  copies.choose(*statusRuleFor("Klesajici"));
  EXPECT_EQ(copies.editedLamst(), 0x06);
  EXPECT_EQ(copies.editedTpsst(), 0x00);
  EXPECT_EQ(copies.storedLamst(), 0x02);  // nothing stored before "zapisz"

  copies.revertLamst();  // "powróć" takes back LAMST only
  EXPECT_EQ(copies.editedLamst(), 0x02);
  EXPECT_EQ(copies.editedTpsst(), 0x00);

  // Typ5 adds 0x10 to the reverted 0x02, giving 0x12, and confirm adds 0x08, giving 0x1A. Confirm
  // stores TPSST as well, so the direction chosen earlier, which revertLamst left alone, is stored
  // here.
  copies.choose(*statusRuleFor("Typ5"));
  copies.confirm();
  EXPECT_EQ(copies.storedLamst(), 0x1A);  // bit 3 set by "zapisz"
  EXPECT_EQ(copies.editedLamst(), 0x1A);
  EXPECT_EQ(copies.storedTpsst(), 0x00);
}

// A block arriving while the page is open: the working copies take its bits, but for the
// ones the technician chose by hand since.
TEST(StatusBits, ANewBlockKeepsOnlyTheChoicesMadeByHand) {
  struct Case {
    const char* what;
    std::vector<const char*> clicked;
    int newLamst, newTpsst;
    int editedLamst, editedTpsst;
  };
  // A choice protects just the bits of its own button group. With R01 chosen, bits 1 and 2 stay 01
  // while the rest comes from 0xF6, giving 0xF2. Typ1 and TypNorm hold bits 4 and 5 at 0, so 0xF6
  // becomes 0xC6.
  const Case cases[] = {
      {"no choices", {}, 0xF6, 0x00, 0xF6, 0x00},
      {"mode chosen", {"R01"}, 0xF6, 0x00, 0xF2, 0x00},
      {"direction chosen", {"Stoupajici"}, 0xC0, 0x00, 0xC0, 0x01},
      {"probe and polarity", {"Typ1", "TypNorm"}, 0xF6, 0x80, 0xC6, 0x80},
  };
  for (const Case& c : cases) {
    StatusCopies copies;
    copies.loadStored(0x00, 0x00);
    for (const char* b : c.clicked) {
      // A click makes both calls before the new block is loaded: choose edits the working copy,
      // chosenByHand marks the bits as the technician's own.
      copies.choose(*statusRuleFor(b));
      copies.chosenByHand(*statusRuleFor(b));
    }
    copies.loadStored(c.newLamst, c.newTpsst);
    EXPECT_EQ(copies.editedLamst(), c.editedLamst) << c.what;
    EXPECT_EQ(copies.editedTpsst(), c.editedTpsst) << c.what;
    // The stored copy takes the new block whole, whatever was chosen by hand.
    EXPECT_EQ(copies.storedLamst(), c.newLamst) << c.what;
  }
}

TEST(StatusBits, RadioRulesAndModes) {
  int lamst = 0x00;
  // The rules add up because each group touches its own bits: 0x06, 0x10 and 0x20 make 0x36, and
  // confirming adds 0x08 for 0x3E.
  for (const char* b : {"R11", "Typ5", "TypOpak"}) lamst = applyStatusRule(*statusRuleFor(b), lamst);
  EXPECT_EQ(confirmedLamst(lamst), 0x3E);
  EXPECT_EQ(confirmedLamst(0x00), 0x08);
  // A mode rule writes both mode bits, clearing as well as setting. R10 on 0xFF clears bit 1 and
  // keeps bit 2, giving 0xFD.
  EXPECT_EQ(applyStatusRule(*statusRuleFor("R10"), 0xFF), 0xFD);
  EXPECT_EQ(applyStatusRule(*statusRuleFor("R00"), 0xFF), 0xF9);
  EXPECT_EQ(applyStatusRule(*statusRuleFor("Stoupajici"), 0x00), 0x01);
  EXPECT_EQ(applyStatusRule(*statusRuleFor("Klesajici"), 0xFF), 0xFE);
  struct Case {
    int lamst;
    const char* mode;
    int enabled;
  };
  // Just bits 1 and 2 pick the mode, so 0xF9 is still R00 with every other bit set.
  for (auto c : {Case{0x00, "R00", 0}, Case{0x04, "R10", 0}, Case{0x02, "R01", 2}, Case{0x06, "R11", 4},
                 Case{0xF9, "R00", 0}}) {
    EXPECT_STREQ(modeButtonFor(c.lamst), c.mode);
    EXPECT_EQ(thresholdsEnabledFor(c.lamst), c.enabled);
  }
  EXPECT_STREQ(probeButtonFor(0x10), "Typ5");
  EXPECT_STREQ(polarityButtonFor(0x00), "TypNorm");
  EXPECT_STREQ(directionButtonFor(0x00), "Klesajici");
}

TEST(EmulationCodes, EndCodesAndPolling) {
  struct Case {
    std::uint8_t byte;
    int code;
    const char* hex;
    bool ends, polling;
  };
  // Bit 7 is no part of the code: 0x85 is code 5, and the hex text is that of the code, not of the
  // byte. Ending and polling are separate answers, as codes 7 and 10 end the emulation with
  // polling on while 21 ends it with polling off.
  const Case cases[] = {{0x85, 5, "05", true, false},   {7, 7, "07", true, true},
                        {10, 10, "0A", true, true},     {21, 21, "15", true, false},
                        {0x64, 100, "64", false, true}, {0x7F, 127, "7F", false, true},
                        {0, 0, "00", false, true}};
  for (const auto& c : cases) {
    const auto o = judgeEmulationCode(c.byte);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(o.hex, c.hex);
    EXPECT_EQ(o.ends, c.ends);
    EXPECT_EQ(o.pollingOn, c.polling);
  }
}

}  // namespace
}  // namespace dravo
