/*
 * Turns the history's values into the forms they are stored, compared, shown and exported in:
 * event kinds as names, plates as keys, register images as hex digits, texts as CSV fields.
 * plateKey and shownText both walk UTF-8 through nextCharacter and drop what hidden() names;
 * plateKey also drops blanks and folds case. The functions share no state, so they may be called
 * in any order.
 */
#include "core/history/history_records.h"

namespace dravo {

namespace {
// Indexed by EventKind's value, so the order must follow the enum. The outbox writes these names
// to its file: renaming one makes older lines unreadable.
constexpr std::string_view kKindNames[EventKindCount] = {
    "read",         "send",    "eeprom", "eeprom-to-ram", "factory-reset", "diagnostics",
    "clear-errors", "service", "report", "log",           "note",          "drive"};
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::string_view eventKindName(EventKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<EventKind> eventKindNamed(std::string_view name) {
  for (int i = 0; i < EventKindCount; ++i)
    if (kKindNames[i] == name) return static_cast<EventKind>(i);
  return std::nullopt;
}

namespace {
// The next UTF-8 character of TEXT at AT: its code point, and AT moved past it. A byte that
// does not begin a character is taken alone, as itself.
char32_t nextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  const int length = first < 0x80           ? 1
                     : (first >> 5) == 0x6  ? 2
                     : (first >> 4) == 0xE  ? 3
                     : (first >> 3) == 0x1E ? 4
                                            : 1;
  // A sequence cut off by the end of the text is taken byte by byte. At least one byte is consumed
  // in any case, so the callers' loops end.
  if (at + static_cast<std::size_t>(length) > text.size()) return static_cast<char32_t>(byte(at++));
  // The mask strips the length bits of the first byte: for C3 A9 it is 0x1F, leaving 3, and (3 <<
  // 6) | 0x29 gives U+00E9.
  char32_t c = length == 1 ? first : first & (0x7F >> length);
  for (int i = 1; i < length; ++i) c = (c << 6) | (byte(at + static_cast<std::size_t>(i)) & 0x3F);
  at += static_cast<std::size_t>(length);
  return c;
}

// Control characters, and the invisible ones: zero-width, direction marks and embeddings.
// Line and paragraph separators, and the fillers that show as nothing.
bool hidden(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || c == 0x061C || c == 0x115F || c == 0x1160 ||
         c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2069) || c == 0x3164 || c == 0xFEFF || c == 0xFFA0;
}

// Every kind of blank: the space, the no-break and the typographic ones.
bool blank(char32_t c) {
  return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}
}  // namespace

std::string plateKey(std::string_view typed) {
  std::string key;
  for (std::size_t at = 0; at < typed.size();) {
    const std::size_t from = at;
    char32_t c = nextCharacter(typed, at);
    if (hidden(c) || blank(c)) continue;
    // Must come before the upper-casing: full-width U+FF41 becomes 0x61, 'a', and only then 'A'.
    if (c >= 0xFF01 && c <= 0xFF5E) c -= 0xFEE0;  // full-width letters and digits: the plain ones
    if (c >= 'a' && c <= 'z')
      key += static_cast<char>(c - 'a' + 'A');
    else if (c < 0x80)
      key += static_cast<char>(c);
    else
      key.append(typed.substr(from, at - from));
  }
  return key;
}

std::string shownText(std::string_view stored) {
  std::string shown;
  for (std::size_t at = 0; at < stored.size();) {
    const std::size_t from = at;
    if (!hidden(nextCharacter(stored, at))) shown.append(stored.substr(from, at - from));
  }
  return shown;
}

std::string csvField(std::string_view value) {
  std::string field(value);
  // Done before the quoting, while the first character is still the value's own: =1,2 becomes
  // '=1,2 and then "'=1,2".
  if (!field.empty() && std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos)
    field.insert(field.begin(), '\'');
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string imageHex(std::span<const std::uint8_t, BlockLength> image) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (std::uint8_t b : image) hex += kDigits[b >> 4], hex += kDigits[b & 0x0F];
  return hex;
}

std::optional<RegisterImage> imageFromHex(std::string_view hex) {
  // The exact length keeps every index below within the text. Lower-case digits are accepted too,
  // though imageHex writes upper case.
  if (hex.size() != 2 * BlockLength) return std::nullopt;
  RegisterImage image{};
  for (std::size_t i = 0; i < BlockLength; ++i) {
    const int high = hexDigit(hex[2 * i]), low = hexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    image[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return image;
}

}  // namespace dravo
