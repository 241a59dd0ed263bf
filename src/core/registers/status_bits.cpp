/*
 * Turns radio button choices into bit changes on LAMST and TPSST, and stored values back into the
 * buttons to check. A rule found by button name feeds choose(), which edits a copy, and
 * chosenByHand(), which marks its bits to survive the next loadStored(). Confirming or reverting
 * clears those marks.
 */
#include "core/registers/status_bits.h"

#include "core/registers/bits.h"

namespace dravo {

// Within a group, set and clear masks together cover the same bits, so each rule replaces its
// neighbour's choice: R10 turns 0x02 into 0x04.
const std::array<StatusRadioRule, 10> StatusRadioRules = {{
    {"R00", false, 0x00, 0x06, 0, 0},
    {"R10", false, 0x04, 0x02, 0, 0},
    {"R01", false, 0x02, 0x04, 0, 2},
    {"R11", false, 0x06, 0x00, 0, 4},
    {"Typ1", false, 0x00, 0x10, 1, 0},
    {"Typ5", false, 0x10, 0x00, 1, 0},
    {"TypNorm", false, 0x00, 0x20, 2, 0},
    {"TypOpak", false, 0x20, 0x00, 2, 0},
    {"Stoupajici", true, 0x01, 0x00, 3, 0},
    {"Klesajici", true, 0x00, 0x01, 3, 0},
}};

const StatusRadioRule* statusRuleFor(std::string_view button) {
  for (const auto& r : StatusRadioRules)
    if (button == r.button) return &r;
  return nullptr;
}

int applyStatusRule(const StatusRadioRule& rule, int value) {
  for (int bit = 0; bit < 8; ++bit) {
    if (rule.setMask & (1 << bit)) SetBit(value, bit);
    if (rule.clearMask & (1 << bit)) ClearBit(value, bit);
  }
  return value;
}

const char* modeButtonFor(int lamst) {
  static constexpr const char* byBits[4] = {"R00", "R01", "R10", "R11"};  // bit 2, bit 1
  // Bits 2 and 1 form the index: 0x04 gives 2, "R10".
  return byBits[(lamst >> 1) & 3];
}
const char* probeButtonFor(int lamst) { return TestBit(lamst, 4) ? "Typ5" : "Typ1"; }
const char* polarityButtonFor(int lamst) { return TestBit(lamst, 5) ? "TypOpak" : "TypNorm"; }
const char* directionButtonFor(int tpsst) { return TestBit(tpsst, 0) ? "Stoupajici" : "Klesajici"; }
// The lookup result is used directly, so each name in byBits must keep its row in
// StatusRadioRules.
int thresholdsEnabledFor(int lamst) { return statusRuleFor(modeButtonFor(lamst))->enablesThresholds; }

int confirmedLamst(int editedLamst) {
  SetBit(editedLamst, 3);
  return editedLamst;
}

void StatusCopies::loadStored(int lamst, int tpsst) {
  storedLamst_ = lamst;
  storedTpsst_ = tpsst;
  // Chosen bits come from the edited copy, the rest from the image: with chosen 0x06, edited 0x04
  // and incoming 0x13, the result is 0x11 | 0x04 = 0x15.
  editedLamst_ = (lamst & ~chosenLamst_) | (editedLamst_ & chosenLamst_);
  editedTpsst_ = (tpsst & ~chosenTpsst_) | (editedTpsst_ & chosenTpsst_);
}

// Cleared bits count as chosen too; otherwise R00, which sets none, would be lost at the next
// load.
void StatusCopies::chosenByHand(const StatusRadioRule& rule) {
  (rule.tpsst ? chosenTpsst_ : chosenLamst_) |= rule.setMask | rule.clearMask;
}

void StatusCopies::revertLamst() {
  editedLamst_ = storedLamst_;
  chosenLamst_ = 0;
}

void StatusCopies::choose(const StatusRadioRule& rule) {
  int& copy = rule.tpsst ? editedTpsst_ : editedLamst_;
  copy = applyStatusRule(rule, copy);
}

void StatusCopies::revertBoth() {
  editedLamst_ = storedLamst_;
  editedTpsst_ = storedTpsst_;
  chosenLamst_ = chosenTpsst_ = 0;
}

void StatusCopies::confirm() {
  editedLamst_ = confirmedLamst(editedLamst_);
  storedLamst_ = editedLamst_;
  storedTpsst_ = editedTpsst_;
  chosenLamst_ = chosenTpsst_ = 0;
}

}  // namespace dravo
