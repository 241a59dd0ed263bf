// The unit's diagnostic record, decoded into the texts of the diagnostics page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/protocol/frames.h"

namespace dravo {

struct DiagnosticTexts {
  std::string VJednotky, CSerie, RVyroby, PCelkem, PLPG;
  std::uint32_t mileage = 0;
  std::string Servis, CServisu;
  // CVB, CVC, CMB, CMC, CVEB, CVEC, CMAB, CMAC
  std::array<std::string, 8> errorCounters;
  // The same as numbers, for machines.
  int version = 0, model = 0, productionYear = 0, serviceNumber = 0;
  std::uint64_t totalMinutes = 0, lpgMinutes = 0;
  int serviceDay = 0, serviceMonth = 0, serviceYear = 0;  // the year in full
};

// A 24-bit count of 1.6-minute units as "%02d/%02d  %02d:%02d" in 30-day months.
std::string runningTimeText(std::uint32_t count);

DiagnosticTexts decodeDiagnosticBlock(const DiagnosticBlock& block);
// The last service as YYYY-MM-DD; empty when the unit holds no real date.
std::string lastServiceIso(const DiagnosticTexts& d);

}  // namespace dravo
