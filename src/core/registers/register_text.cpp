/*
 * Turns a register image into rows of name, shown value, meaning and raw byte, and those rows into
 * a text file or a comparison. registerRows is the common step: registerText and compareImages
 * both start from it. Names come in two kinds, translated for the screen and fixed for files, and
 * readRegisterText relies on the fixed ones made here. Separately, valuesOf collects pairs of
 * bytes that registerValueLines can print.
 */
#include "core/registers/register_text.h"

#include <cstdio>

#include "core/registers/register_messages.h"
#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"
#include "core/registers/status_bits.h"
#include "core/settings/translation.h"

namespace dravo {

namespace {
// Index of the end marker: 34 - 1 = 33.
constexpr int LastRegister = static_cast<int>(BlockLength) - 1;

bool isMarker(int n) { return n == 0 || n == LastRegister; }
bool isStatus(int n) { return n == reg::LAMST || n == reg::TPSST; }

// The markers are dealt with first because registerScreenName covers registers 1..32 only.
std::string rowName(int n, const RegisterNames& names) {
  if (n == 0) return message(RegisterMsg::TextStartMarker);
  if (n == LastRegister) return message(RegisterMsg::TextEndMarker);
  return registerScreenName(n, names);
}

}  // namespace

// Takes the untranslated marker texts, so the name in a file does not depend on the chosen
// language. readRegisterText compares against the same function.
std::string registerFileRowName(int n, const RegisterNames& names) {
  if (n == 0) return std::string(messageSourceText(RegisterMsg::TextStartMarker));
  if (n == LastRegister) return std::string(messageSourceText(RegisterMsg::TextEndMarker));
  return registerFileName(n, names);
}

namespace {

std::string bitsText(std::uint8_t b) {
  std::string bits;
  // Goes from bit 7 down to bit 0, so 0x36 gives "00110110".
  for (int i = 7; i >= 0; --i) bits += (b >> i) & 1 ? '1' : '0';
  return bits;
}

// The status page's caption of the radio button that a stored value checks.
const char* buttonCaption(const char* button) {
  // Holds source captions; the translation is looked up at each call, not stored in this static
  // table.
  static const std::pair<std::string_view, const char*> captions[] = {
      {"R00", QT_TRANSLATE_NOOP("Window", "odcienta")},
      {"R10", QT_TRANSLATE_NOOP("Window", "równoległa")},
      {"R01", QT_TRANSLATE_NOOP("Window", "stała")},
      {"R11", QT_TRANSLATE_NOOP("Window", "zmienna")},
      {"Typ1", QT_TRANSLATE_NOOP("Window", "0 - 1.2 V")},
      {"Typ5", QT_TRANSLATE_NOOP("Window", "0 - 5 V")},
      {"TypNorm", QT_TRANSLATE_NOOP("Window", "normalna  1V = bogata")},
      {"TypOpak", QT_TRANSLATE_NOOP("Window", "odwrotna  1V = uboga")},
      {"Stoupajici", QT_TRANSLATE_NOOP("Window", "wzrastająncy")},
      {"Klesajici", QT_TRANSLATE_NOOP("Window", "malejąoncy")}};
  // Names are compared by content, since the table side is a string_view.
  for (const auto& [name, caption] : captions)
    if (name == button) return translate("Window", caption).data();
  return "";
}

// Expects LAMST or TPSST: whatever is not TPSST is read as LAMST.
std::string statusMeaning(int n, std::uint8_t b) {
  if (n == reg::TPSST) return std::string("TPS: ") + buttonCaption(directionButtonFor(b));
  // The status page's box captions beside the buttons' ones.
  const auto box = [](const char* caption) { return std::string(translate("Window", caption)); };
  // The number after "zapisz" is bit 3 of the byte: for 0x36, 0x36 >> 3 is 6, and 6 & 1 gives 0.
  return box(QT_TRANSLATE_NOOP("Window", "typ emulacji lambdy")) + ": " + buttonCaption(modeButtonFor(b)) +
         "; " + box(QT_TRANSLATE_NOOP("Window", "zapisz")) + ": " + std::to_string((b >> 3) & 1) + "; " +
         box(QT_TRANSLATE_NOOP("Window", "typ sondy lambda")) + ": " + buttonCaption(probeButtonFor(b)) +
         "; " + box(QT_TRANSLATE_NOOP("Window", "lambda")) + ": " + buttonCaption(polarityButtonFor(b));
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
  // Two padded hex digits make four characters plus the terminator: 5 becomes "0x05". The reader's
  // rawByte accepts exactly this width.
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

std::vector<RegisterRow> registerRows(std::span<const std::uint8_t, BlockLength> image,
                                      const RegisterNames& names) {
  std::vector<RegisterRow> rows;
  // Includes both markers, so the row at index n is register n; compareImages pairs rows by that
  // index.
  for (int n = 0; n <= LastRegister; ++n) {
    const std::uint8_t b = image[static_cast<std::size_t>(n)];
    rows.push_back({n, rowName(n, names), shownText(n, b), isStatus(n) ? statusMeaning(n, b) : "", b});
  }
  return rows;
}

std::string registerText(std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names) {
  std::string text = message(RegisterMsg::TextHeader) + "\n";
  // The row's screen name is passed over for the file name. Register 6 holding 0x19 ends its line
  // with "25", a tab and "0x19".
  for (const RegisterRow& r : registerRows(image, names))
    text += std::to_string(r.number) + "\t" + registerFileRowName(r.number, names) + "\t" + r.shown + "\t" +
            rawByteText(r.raw) + "\n";
  return text;
}

std::vector<CompareRow> compareImages(std::span<const std::uint8_t, BlockLength> left,
                                      std::span<const std::uint8_t, BlockLength> right,
                                      const RegisterNames& names) {
  const auto l = registerRows(left, names), r = registerRows(right, names);
  std::vector<CompareRow> rows;
  // Compares raw bytes, not shown values, because two bytes can look alike: shownSpeed gives 255
  // for both 0 and 1.
  for (std::size_t i = 0; i < l.size(); ++i) rows.push_back({l[i], r[i], l[i].raw != r[i].raw});
  return rows;
}

// LINE has to take name, first value and second value in this order, as SendsDifferLine and
// DifferLine do. No rows give an empty string.
std::string registerValueLines(RegisterMsg line, const std::vector<RegisterMismatch>& rows,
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
  // A's byte goes into sent and B's into held, whether or not they differ. The numbers index the
  // images unchecked, so they must be 0..33.
  for (int n : registers) rows.push_back({n, a[static_cast<std::size_t>(n)], b[static_cast<std::size_t>(n)]});
  return rows;
}

}  // namespace dravo
