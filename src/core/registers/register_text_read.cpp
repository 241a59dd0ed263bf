// Reading the readable form back: every line judged before anything changes.
#include <algorithm>
#include <bitset>

#include "core/registers/register_messages.h"
#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"
#include "core/registers/register_text.h"

namespace dravo {

namespace {
constexpr int LastRegister = static_cast<int>(BlockLength) - 1;

// Tabs are left alone because they separate fields: trimming one from a line's end would lose an
// empty last field.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Always gives at least one field, and a trailing tab adds an empty one.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(trimmed(line.substr(start, tab == std::string_view::npos ? tab : tab - start)));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

// Exactly "0x" and two hex digits: "0x1F" gives 1 * 16 + 15 = 31.
std::optional<std::uint8_t> rawByte(std::string_view s) {
  if (s.size() != 4 || s[0] != '0' || (s[1] != 'x' && s[1] != 'X')) return std::nullopt;
  int value = 0;
  for (char c : s.substr(2)) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

// The byte a value stands for; the raw byte where it shows the same value.
std::string judgeValue(int n, std::string_view value, std::optional<std::uint8_t> raw, std::uint8_t& out) {
  if (n == 0 || n == LastRegister) {
    // The block's frame: a file or a send with any other byte here is not a block.
    const std::uint8_t marker = n == 0 ? SOH : ETX;
    // An absent raw byte also compares unequal, so a marker row needs its fourth field.
    if (value != "-" || raw != marker) return message(RegisterMsg::TextMarker, {std::to_string(n)});
    return out = marker, "";
  }
  if (n == reg::LAMST || n == reg::TPSST) {
    if (value.size() != 8 || value.find_first_not_of("01") != std::string_view::npos)
      return message(RegisterMsg::TextBits, {value});
    // The leftmost character is the highest bit, as bitsText writes it: "00110110" gives 0x36. The
    // raw field has no say here.
    return out = static_cast<std::uint8_t>(std::bitset<8>(std::string(value)).to_ulong()), "";
  }
  const auto number = parseWholeNumber(value);
  if (!number || *number < 0 || *number > 255) return message(RegisterMsg::TextRange, {value});
  const SpinEditRow* row = spinEditRowForRegister(n);
  // Has to come before the encoding below: a speed shown as 255 may be stored as 0 or 1, and only
  // the raw byte tells which. If the raw byte shows another value, the typed value wins.
  if (raw && shownRegisterValue(n, *raw) == *number) return out = *raw, "";
  // Registers without a spin edit store the number unchanged.
  return out = row ? storedByte(*row, static_cast<int>(*number)) : static_cast<std::uint8_t>(*number), "";
}

std::string screenRowName(int n, const RegisterNames& names) {
  if (n == 0) return message(RegisterMsg::TextStartMarker);
  if (n == LastRegister) return message(RegisterMsg::TextEndMarker);
  return registerScreenName(n, names);
}

// Judges one row and writes its byte into IMAGE. SEEN carries over from line to line to catch a
// register given twice.
std::string judgeLine(std::string_view line, const RegisterNames& names, std::array<bool, BlockLength>& seen,
                      RegisterImage& image) {
  const auto f = fields(line);
  // The raw byte is optional, so three fields are enough for an ordinary register.
  if (f.size() < 3 || f.size() > 4) return message(RegisterMsg::TextFields);
  const auto number = parseWholeNumber(f[0]);
  if (!number || *number < 0 || *number > LastRegister)
    return message(RegisterMsg::TextUnknownRegister, {f[0]});
  const int n = static_cast<int>(*number);
  // The unit's own name (what the program writes), the name in the chosen language, or RegN.
  const std::string name = registerFileRowName(n, names);
  // Fields arrive trimmed, so the names are trimmed too; a caption with outer spaces would
  // otherwise not match.
  if (f[1] != trimmed(name) && f[1] != trimmed(screenRowName(n, names)) && f[1] != "Reg" + std::to_string(n))
    return message(RegisterMsg::TextName, {std::to_string(n), name, f[1]});
  if (seen[static_cast<std::size_t>(n)]) return message(RegisterMsg::TextTwice, {std::to_string(n)});
  seen[static_cast<std::size_t>(n)] = true;
  std::optional<std::uint8_t> raw;
  // A fourth field that is present but empty is refused, not taken as absent.
  if (f.size() == 4 && !(raw = rawByte(f[3]))) return message(RegisterMsg::TextRawByte, {f[3]});
  return judgeValue(n, f[2], raw, image[static_cast<std::size_t>(n)]);
}
}  // namespace

RegisterTextRead readRegisterText(std::string_view text, const RegisterImage& base,
                                  const RegisterNames& names) {
  RegisterTextRead out;
  // Work goes into a copy, so a bad line further down leaves no half-read result. Registers the
  // text does not name keep their byte from BASE.
  RegisterImage image = base;
  std::array<bool, BlockLength> seen{};
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    // Without a final newline find gives npos, and min turns that into the text's end.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = trimmed(text.substr(start, end - start));
    start = end + 1;
    // Counted before blank and comment lines are skipped, so badLine matches the line in an
    // editor.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    if (std::string problem = judgeLine(line, names, seen, image); !problem.empty())
      return {std::nullopt, lineNumber, std::move(problem)};
  }
  if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
    return {std::nullopt, std::max(lineNumber, 1), message(RegisterMsg::TextNothing)};
  out.image = image;
  return out;
}

}  // namespace dravo
