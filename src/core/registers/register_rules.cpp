/*
 * Ties the settings page's controls to registers through constant tables, and converts between
 * displayed values, stored bytes and typed text. The lookups return a row of SpinEditRows, whose
 * encoding storedByte and shownValue then follow. Typed text passes through parseWholeNumber into
 * judgeNumberText, which answers with the text to put in the control, whether to beep and what to
 * store.
 */
#include "core/registers/register_rules.h"

#include <charconv>

#include "core/registers/bits.h"
#include "core/registers/register_block.h"

namespace dravo {

using enum Encoding;
using enum PairSide;

// Each Upper row names its Lower row's register as partner and the reverse, so change both
// together. Controls and registers must stay unique, because the lookups stop at the first match.
const std::array<SpinEditRow, 19> SpinEditRows = {{
    {"TPSVol", reg::TPSVol, Plain, None, "Button29", 0},
    {"TPSMaly", reg::TPSMaly, Plain, None, "Button30", 0},
    {"TPSVelky", reg::TPSVelky, Plain, None, "Button31", 0},
    {"VolDorMax", reg::VolDorMax, Plain, Upper, "Button7", reg::VolDorMin},
    {"VolDorMin", reg::VolDorMin, Plain, Lower, "Button8", reg::VolDorMax},
    {"MalyDorMax", reg::MalyDorMax, Plain, Upper, "Button11", reg::MalyDorMin},
    {"MalyDorMin", reg::MalyDorMin, Plain, Lower, "Button14", reg::MalyDorMax},
    {"VelkyDorMax", reg::VelkyDorMax, Plain, Upper, "Button12", reg::VelkyDorMin},
    {"VelkyDorMin", reg::VelkyDorMin, Plain, Lower, "Button15", reg::VelkyDorMax},
    {"MaxDorMax", reg::MaxDorMax, Plain, Upper, "Button13", reg::MaxDorMin},
    {"MaxDorMin", reg::MaxDorMin, Plain, Lower, "Button16", reg::MaxDorMax},
    {"VolRychMax", reg::VolRychMax, Negated, None, "Button9", 0},
    {"VolRychMin", reg::VolRychMin, Negated, None, "Button10", 0},
    {"MalyRychMax", reg::MalyRychMax, Negated, None, "Button17", 0},
    {"MalyRychMin", reg::MalyRychMin, Negated, None, "Button20", 0},
    {"VelkyRychMax", reg::VelkyRychMax, Negated, None, "Button18", 0},
    {"VelkyRychMin", reg::VelkyRychMin, Negated, None, "Button21", 0},
    {"MaxRychMax", reg::MaxRychMax, Negated, None, "Button19", 0},
    {"MaxRychMin", reg::MaxRychMin, Negated, None, "Button22", 0},
}};

// Enter runs down the three boxes and leaves them for TPSVol, the first spin edit.
const std::array<EditBoxRow, 3> EditBoxRows = {{
    {"HraNapLambda", reg::HraNapLambda, "CasIgnLambdy"},
    {"CasIgnLambdy", reg::CasIgnLambdy, "VychPolMotoru"},
    {"VychPolMotoru", reg::VychPolMotoru, "TPSVol"},
}};

const SpinEditRow* spinEditRowFor(std::string_view control) {
  for (const auto& row : SpinEditRows)
    if (control == row.control) return &row;
  return nullptr;
}

// nullptr means that no spin edit shows this register. A row found stays valid for the program's
// life, as it points into the constant table.
const SpinEditRow* spinEditRowForRegister(int registerNumber) {
  for (const auto& row : SpinEditRows)
    if (row.registerNumber == registerNumber) return &row;
  return nullptr;
}

// Relies on the three thresholds holding consecutive registers, 17 to 19.
bool isTpsThreshold(const SpinEditRow& row) {
  return row.registerNumber >= reg::TPSVol && row.registerNumber <= reg::TPSVelky;
}

// A negated 50 is stored as 206. A negated 0 becomes 256, masked to 0, which shownValue gives back
// as 255.
std::uint8_t storedByte(const SpinEditRow& row, int value) {
  return row.encoding == Negated ? negated(value) : static_cast<std::uint8_t>(value & 0xFF);
}

int shownValue(const SpinEditRow& row, std::uint8_t stored) {
  return row.encoding == Negated ? shownSpeed(stored) : stored;
}

std::optional<long long> parseWholeNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string_view digits = text;
  bool negative = false;
  if (digits.front() == '+' || digits.front() == '-') {
    negative = digits.front() == '-';
    // The sign must go first, since from_chars reads no minus into an unsigned type. A second
    // sign, as in "+-5", is therefore rejected.
    digits.remove_prefix(1);
  }
  if (digits.empty()) return std::nullopt;
  unsigned long long magnitude = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // Rejects "12x". On overflow from_chars still moves past all the digits, so an overlong number
  // gets through to the range test below.
  if (ptr != digits.data() + digits.size()) return std::nullopt;
  // Too many digits for any register: as good as a very large number.
  if (ec == std::errc::result_out_of_range || magnitude > (1ULL << 62))
    return negative ? -(1LL << 62) : (1LL << 62);
  if (ec != std::errc{}) return std::nullopt;
  // Magnitude is at most 2^62 here, so neither the cast nor the negation can overflow.
  const auto value = static_cast<long long>(magnitude);
  return negative ? -value : value;
}

// With max 255, "300" becomes "255" and stores 255, "-4" becomes "0" and stores 0, and "abc"
// becomes "0" with a beep and nothing to store. The comparison with max comes before the narrowing
// to int, so a huge number cannot wrap into range.
EditVerdict judgeNumberText(std::string_view text, long long max) {
  const auto n = parseWholeNumber(text);
  if (!n) return {std::string("0"), true, std::nullopt};
  if (*n > max) return {std::to_string(max), false, static_cast<int>(max)};
  if (*n < 0) return {std::string("0"), false, 0};
  return {std::nullopt, false, static_cast<int>(*n)};
}

EditVerdict judgeByteText(std::string_view text) { return judgeNumberText(text, 255); }

// For example, 0x81 becomes 0xC1 and then 0x41; the other six bits stay as they were.
std::uint8_t stavjForEepromCopy(std::uint8_t stavj) {
  int value = stavj;
  SetBit(value, 6);
  ClearBit(value, 7);
  return static_cast<std::uint8_t>(value);
}

}  // namespace dravo
