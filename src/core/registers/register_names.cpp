#include "core/registers/register_names.h"

#include "core/registers/register_block.h"
#include "core/registers/register_rules.h"

namespace dravo {

const char* regionCaption(int region) {
  static const char* const captions[4] = {"bieg jałowy", "małe obciążenie", "duże obciążenie", "maxymalne"};
  return captions[region & 3];
}

namespace {

std::string regionRowName(int registerNumber) {
  if (registerNumber >= reg::VolRychMin && registerNumber <= reg::MaxRychMax) {
    const int i = registerNumber - reg::VolRychMin;  // RychMin, RychMax per region
    return std::string(regionCaption(i / 2)) + (i % 2 ? " góra" : " dół");
  }
  if (registerNumber >= reg::VolDorMax && registerNumber <= reg::MaxDorMin) {
    const int i = registerNumber - reg::VolDorMax;  // DorMax, DorMin per region
    return std::string(regionCaption(i / 2)) + (i % 2 ? " MIN" : " MAX");
  }
  return {};
}

const char* fixedName(int registerNumber) {
  switch (registerNumber) {
    case reg::STAVJ: return "STAVJ";
    case reg::VychPolMotoru: return "pozycja wyjśćiowa";
    case reg::TPSST: return "TPSST";
    case reg::CasIgnLambdy: return "czas ignor lambgy";
    case reg::HraNapLambda: return "granica lambdy";
    case reg::LAMST: return "LAMST";
    case reg::TPSVol: return "1 granica TPSu";
    case reg::TPSMaly: return "2 garnica TPSu";
    case reg::TPSVelky: return "3 granica TPSu";
    default: return nullptr;
  }
}
}  // namespace

std::string registerScreenName(int n, const std::array<std::string, 33>& settingsNames) {
  if (const char* fixed = fixedName(n)) return fixed;
  if (std::string row = regionRowName(n); !row.empty()) return row;
  if (n >= reg::Prom29 && n <= reg::Prom32) return settingsNames[static_cast<std::size_t>(n)];
  return "Reg" + std::to_string(n);
}

int shownRegisterValue(int registerNumber, std::uint8_t stored) {
  const SpinEditRow* row = spinEditRowForRegister(registerNumber);
  return row ? shownValue(*row, stored) : stored;
}

}  // namespace dravo
