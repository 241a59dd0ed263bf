#include "core/registers/register_text.h"

#include <cstdio>

#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"
#include "core/registers/status_bits.h"
#include "core/settings/messages.h"

namespace dravo {

namespace {
constexpr int LastRegister = static_cast<int>(BlockLength) - 1;

bool isMarker(int n) { return n == 0 || n == LastRegister; }
bool isStatus(int n) { return n == reg::LAMST || n == reg::TPSST; }

std::string rowName(int n, const RegisterNames& names) {
  if (n == 0) return message(Msg::TextStartMarker);
  if (n == LastRegister) return message(Msg::TextEndMarker);
  return registerScreenName(n, names);
}

std::string bitsText(std::uint8_t b) {
  std::string bits;
  for (int i = 7; i >= 0; --i) bits += (b >> i) & 1 ? '1' : '0';
  return bits;
}

// The status page's caption of the radio button that a stored value checks.
const char* buttonCaption(const char* button) {
  static const std::pair<std::string_view, const char*> captions[] = {{"R00", "odcienta"},
                                                                      {"R10", "równoległa"},
                                                                      {"R01", "stała"},
                                                                      {"R11", "zmienna"},
                                                                      {"Typ1", "0 - 1.2 V"},
                                                                      {"Typ5", "0 - 5 V"},
                                                                      {"TypNorm", "normalna  1V = bogata"},
                                                                      {"TypOpak", "odwrotna  1V = uboga"},
                                                                      {"Stoupajici", "wzrastająncy"},
                                                                      {"Klesajici", "malejąoncy"}};
  for (const auto& [name, caption] : captions)
    if (name == button) return caption;
  return "";
}

std::string statusMeaning(int n, std::uint8_t b) {
  if (n == reg::TPSST) return std::string("TPS: ") + buttonCaption(directionButtonFor(b));
  return std::string("typ emulacji lambdy: ") + buttonCaption(modeButtonFor(b)) +
         "; zapisz: " + std::to_string((b >> 3) & 1) +
         "; typ sondy lambda: " + buttonCaption(probeButtonFor(b)) +
         "; lambda: " + buttonCaption(polarityButtonFor(b));
}

std::string shownText(int n, std::uint8_t b) {
  if (isMarker(n)) return "-";
  if (isStatus(n)) return bitsText(b);
  return std::to_string(shownRegisterValue(n, b));
}

}  // namespace

RegisterImage imageOf(const RegisterBlock& block) {
  RegisterImage image{};
  std::copy(block.bytes().begin(), block.bytes().end(), image.begin());
  return image;
}

std::string rawByteText(std::uint8_t b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

std::vector<RegisterRow> registerRows(std::span<const std::uint8_t, BlockLength> image,
                                      const RegisterNames& names) {
  std::vector<RegisterRow> rows;
  for (int n = 0; n <= LastRegister; ++n) {
    const std::uint8_t b = image[static_cast<std::size_t>(n)];
    rows.push_back({n, rowName(n, names), shownText(n, b), isStatus(n) ? statusMeaning(n, b) : "", b});
  }
  return rows;
}

std::string registerText(std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names) {
  std::string text = message(Msg::TextHeader) + "\n";
  for (const RegisterRow& r : registerRows(image, names))
    text += std::to_string(r.number) + "\t" + r.name + "\t" + r.shown + "\t" + rawByteText(r.raw) + "\n";
  return text;
}

std::vector<CompareRow> compareImages(std::span<const std::uint8_t, BlockLength> left,
                                      std::span<const std::uint8_t, BlockLength> right,
                                      const RegisterNames& names) {
  const auto l = registerRows(left, names), r = registerRows(right, names);
  std::vector<CompareRow> rows;
  for (std::size_t i = 0; i < l.size(); ++i) rows.push_back({l[i], r[i], l[i].raw != r[i].raw});
  return rows;
}

std::string registerValueLines(Msg line, const std::vector<RegisterMismatch>& rows,
                               const RegisterNames& names) {
  std::string lines;
  for (const RegisterMismatch& r : rows)
    lines += message(line, {registerScreenName(r.registerNumber, names),
                            std::to_string(shownRegisterValue(r.registerNumber, r.sent)),
                            std::to_string(shownRegisterValue(r.registerNumber, r.held))});
  return lines;
}

std::vector<RegisterMismatch> valuesOf(const std::vector<int>& registers,
                                       std::span<const std::uint8_t, BlockLength> a,
                                       std::span<const std::uint8_t, BlockLength> b) {
  std::vector<RegisterMismatch> rows;
  for (int n : registers) rows.push_back({n, a[static_cast<std::size_t>(n)], b[static_cast<std::size_t>(n)]});
  return rows;
}

}  // namespace dravo
