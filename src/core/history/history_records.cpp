#include "core/history/history_records.h"

namespace dravo {

namespace {
constexpr std::string_view kKindNames[EventKindCount] = {
    "read",         "send",    "eeprom", "eeprom-to-ram", "factory-reset", "diagnostics",
    "clear-errors", "service", "report", "log",           "note"};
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

std::string csvField(std::string_view value) {
  std::string field(value);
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
