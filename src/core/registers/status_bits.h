// The bits of LAMST and TPSST that the status page's radio buttons edit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dravo {

struct StatusRadioRule {
  const char* button;
  bool tpsst;             // edits the TPSST copy, else the LAMST copy
  int setMask;            // bits set
  int clearMask;          // bits cleared
  int group;              // 0 mode, 1 probe type, 2 polarity, 3 TPS direction
  int enablesThresholds;  // for the mode buttons: how many of Prom29..Prom32 are enabled
};

// Emulation mode R00, R10, R01, R11; probe Typ1, Typ5; polarity TypNorm, TypOpak; TPS
// direction Stoupajici, Klesajici.
extern const std::array<StatusRadioRule, 10> StatusRadioRules;

const StatusRadioRule* statusRuleFor(std::string_view button);
int applyStatusRule(const StatusRadioRule& rule, int value);

// The buttons that stored values check.
const char* modeButtonFor(int lamst);       // bits 2 and 1
const char* probeButtonFor(int lamst);      // bit 4
const char* polarityButtonFor(int lamst);   // bit 5
const char* directionButtonFor(int tpsst);  // bit 0
int thresholdsEnabledFor(int lamst);        // 0, 2 or 4

// "zapisz" sets bit 3 of LAMST.
int confirmedLamst(int editedLamst);

// The status page's two copies of LAMST and TPSST: what the image held when the page was
// last filled (stored) and what the radio buttons have made of it since (edited).
class StatusCopies {
 public:
  // From every block or file: the edited copies take the new bits, but for those the
  // technician has chosen since, so that "zapisz" never writes stale bits back.
  void loadStored(int lamst, int tpsst);
  void choose(const StatusRadioRule& rule);        // a radio button's click rule, on its edited copy
  void chosenByHand(const StatusRadioRule& rule);  // the technician clicked it: its bits are kept
  void revertLamst();                              // "powróć"
  void revertBoth();                               // the page is entered again
  void confirm();  // "zapisz": the edited copies, LAMST with bit 3, become the stored ones

  int storedLamst() const { return storedLamst_; }
  int storedTpsst() const { return storedTpsst_; }
  int editedLamst() const { return editedLamst_; }
  int editedTpsst() const { return editedTpsst_; }

 private:
  int storedLamst_ = 0, storedTpsst_ = 0, editedLamst_ = 0, editedTpsst_ = 0;
  int chosenLamst_ = 0, chosenTpsst_ = 0;  // bits the technician chose since the last confirm
};

}  // namespace dravo
