// The bits of LAMST and TPSST that the status page's radio buttons edit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dravo {

struct StatusRadioRule {
  const char* button;
  bool tpsst;             // edits EditedTPSST, else EditedLAMST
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

}  // namespace dravo
