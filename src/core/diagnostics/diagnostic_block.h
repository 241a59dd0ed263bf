// The unit's diagnostic record, decoded into the texts of the diagnostics page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/link/frames.h"

namespace dravo {

struct DiagnosticTexts {
  std::string VJednotky, CSerie, RVyroby, PCelkem, PLPG;
  std::uint32_t mileage = 0;
  std::string Servis, CServisu;
  // CVB, CVC, CMB, CMC, CVEB, CVEC, CMAB, CMAC
  std::array<std::string, 8> errorCounters;
};

// A 24-bit count of 1.6-minute units as "%02d/%02d  %02d:%02d" in 30-day months.
std::string runningTimeText(std::uint32_t count);

DiagnosticTexts decodeDiagnosticBlock(const DiagnosticBlock& block);

}  // namespace dravo
