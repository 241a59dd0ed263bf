/*
 * Finds a register's name and the value displayed for its byte. registerName tries a fixed name
 * first, then a caption built from region and side, then the settings' names, and falls back to
 * "Reg" with the number. Its flag is passed down to named, which picks translated text for the
 * screen or the source text for files.
 */
#include "core/registers/register_names.h"

#include "core/registers/register_block.h"
#include "core/registers/register_rules.h"
#include "core/settings/translation.h"

namespace dravo {

namespace {

// QT_TRANSLATE_NOOP only marks a text for translation and returns it unchanged, which the file
// names rely on.
const char* regionSourceCaption(int region) {
  static const char* const captions[4] = {
      QT_TRANSLATE_NOOP("Window", "bieg jałowy"), QT_TRANSLATE_NOOP("Window", "małe obciążenie"),
      QT_TRANSLATE_NOOP("Window", "duże obciążenie"), QT_TRANSLATE_NOOP("Window", "maxymalne")};
  // The mask keeps the index inside the table; 4 would give the first caption again.
  return captions[region & 3];
}

// The language's text, or the unit's own when a file is written.
std::string named(const char* text, bool translated) {
  return translated ? std::string(translate("Window", text)) : std::string(text);
}

std::string regionRowName(int registerNumber, bool translated) {
  if (registerNumber >= reg::VolRychMin && registerNumber <= reg::MaxRychMax) {
    // Register 11 gives 3: region 1, odd, so "małe obciążenie góra".
    const int i = registerNumber - reg::VolRychMin;  // RychMin, RychMax per region
    return named(regionSourceCaption(i / 2), translated) + " " +
           named(i % 2 ? QT_TRANSLATE_NOOP("Window", "góra") : QT_TRANSLATE_NOOP("Window", "dół"),
                 translated);
  }
  if (registerNumber >= reg::VolDorMax && registerNumber <= reg::MaxDorMin) {
    // Here the upper limit comes first, unlike the speeds: register 24 gives 3, so region 1 and
    // MIN.
    const int i = registerNumber - reg::VolDorMax;  // DorMax, DorMin per region
    return named(regionSourceCaption(i / 2), translated) + (i % 2 ? " MIN" : " MAX");
  }
  return {};
}

// These literals are both translation keys and names written to files, so changing a letter
// affects both.
const char* fixedName(int registerNumber) {
  switch (registerNumber) {
    case reg::STAVJ: return "STAVJ";
    case reg::VychPolMotoru: return QT_TRANSLATE_NOOP("Window", "pozycja wyjśćiowa");
    case reg::TPSST: return "TPSST";
    case reg::CasIgnLambdy: return QT_TRANSLATE_NOOP("Window", "czas ignor lambgy");
    case reg::HraNapLambda: return QT_TRANSLATE_NOOP("Window", "granica lambdy");
    case reg::LAMST: return "LAMST";
    case reg::TPSVol: return QT_TRANSLATE_NOOP("Window", "1 granica TPSu");
    case reg::TPSMaly: return QT_TRANSLATE_NOOP("Window", "2 garnica TPSu");
    case reg::TPSVelky: return QT_TRANSLATE_NOOP("Window", "3 granica TPSu");
    default: return nullptr;
  }
}

std::string registerName(int n, const std::array<std::string, 33>& settingsNames, bool translated) {
  if (const char* fixed = fixedName(n)) return named(fixed, translated);
  if (std::string row = regionRowName(n, translated); !row.empty()) return row;
  if (n >= reg::Prom29 && n <= reg::Prom32) return settingsNames[static_cast<std::size_t>(n)];
  return "Reg" + std::to_string(n);
}
}  // namespace

const char* regionCaption(int region) { return translate("Window", regionSourceCaption(region)).data(); }

std::string registerScreenName(int n, const std::array<std::string, 33>& settingsNames) {
  return registerName(n, settingsNames, true);
}

std::string registerFileName(int n, const std::array<std::string, 33>& settingsNames) {
  return registerName(n, settingsNames, false);
}

// A register without a spin edit shows its byte as stored. A byte of 206 shows as 50 in register
// 8, a speed, but as 206 in register 17.
int shownRegisterValue(int registerNumber, std::uint8_t stored) {
  const SpinEditRow* row = spinEditRowForRegister(registerNumber);
  return row ? shownValue(*row, stored) : stored;
}

}  // namespace dravo
