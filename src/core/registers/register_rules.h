// Rules of the settings page: which control shows which register, how it is encoded, where
// Enter moves the focus, and how typed text is judged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravo {

enum class Encoding { Plain, Negated };
enum class PairSide { None, Upper, Lower };  // position pairs: DorMax is upper, DorMin lower

// One spin edit of the settings page with its "zapisz" button.
struct SpinEditRow {
  const char* control;
  int registerNumber;
  Encoding encoding;
  PairSide side;
  const char* button;   // the "zapisz" beside it, and where Enter moves the focus
  int partnerRegister;  // the other side of a position pair, else 0
};

// The nineteen spin edits: three TPS thresholds, eight positions, eight speeds.
extern const std::array<SpinEditRow, 19> SpinEditRows;

// The three edit boxes and where Enter takes the focus.
struct EditBoxRow {
  const char* control;
  int registerNumber;
  const char* enterMovesTo;
};
extern const std::array<EditBoxRow, 3> EditBoxRows;

const SpinEditRow* spinEditRowFor(std::string_view control);
const SpinEditRow* spinEditRowForRegister(int registerNumber);
bool isTpsThreshold(const SpinEditRow& row);

// The byte a spin edit showing VALUE stores, and sends with its "zapisz".
std::uint8_t storedByte(const SpinEditRow& row, int value);
// The value a spin edit shows for a stored byte.
int shownValue(const SpinEditRow& row, std::uint8_t stored);

// A whole decimal number, optionally signed, with nothing else; nullopt otherwise.
std::optional<long long> parseWholeNumber(std::string_view text);

// The edit-box rule: a text that is not a whole number becomes "0" with a beep; numbers
// beyond 0..255 are replaced by the nearest limit.
struct EditVerdict {
  std::optional<std::string> replaceText;  // set the control's text to this first
  bool beep = false;
  std::optional<int> store;  // the value to store, when the text stands
};
EditVerdict judgeByteText(std::string_view text);
// The same rule for a number of 0..MAX.
EditVerdict judgeNumberText(std::string_view text, long long max);

// STAVJ as RAM to EEPROM writes it: bit 6 set, bit 7 cleared.
std::uint8_t stavjForEepromCopy(std::uint8_t stavj);

}  // namespace dravo
