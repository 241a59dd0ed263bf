/*
 * Takes the unit's raw record apart at fixed offsets and gives its values twice, as page texts and
 * as numbers. Numbers of several bytes are put together low byte first, and both running times go
 * through the same conversion to minutes, so that text and number agree.
 */
#include "core/diagnostics/diagnostic_block.h"

#include <cstdio>

namespace dravo {

namespace {
std::uint32_t le24(const DiagnosticBlock& b, int at) {
  return b[at] | (b[at + 1] << 8) | (static_cast<std::uint32_t>(b[at + 2]) << 16);
}
std::uint32_t le16(const DiagnosticBlock& b, int at) { return b[at] | (b[at + 1] << 8); }
}  // namespace

// One count is 1.6 minutes, worked out in whole numbers and rounded down: 3 counts give 4 minutes.
std::uint64_t runningMinutes(std::uint32_t count) { return static_cast<std::uint64_t>(count) * 16 / 10; }

std::string runningTimeText(std::uint32_t count) {
  // Months/days, then hours:minutes. A count of 100000 is 160000 minutes: 3 months of 43200, 21
  // days, 2 hours and 40 minutes, shown as "03/21  02:40".
  const std::uint64_t t = runningMinutes(count);
  char text[48];
  std::snprintf(text, sizeof text, "%02u/%02u  %02u:%02u", static_cast<unsigned>(t / 43200),
                static_cast<unsigned>((t / 1440) % 30), static_cast<unsigned>((t / 60) % 24),
                static_cast<unsigned>(t % 60));
  return text;
}

DiagnosticTexts decodeDiagnosticBlock(const DiagnosticBlock& b) {
  DiagnosticTexts d;
  d.VJednotky = std::to_string(b[1]);
  d.CSerie = std::to_string(b[2]);
  d.RVyroby = std::to_string(b[3] + 2000);
  d.PCelkem = runningTimeText(le24(b, 4));
  d.PLPG = runningTimeText(le24(b, 7));
  d.mileage = le24(b, 10);
  char servis[16];
  std::snprintf(servis, sizeof servis, "%02d/%02d/%02d", b[13], b[14], b[15]);
  d.Servis = servis;
  d.CServisu = std::to_string(b[16]);
  for (int i = 0; i < 8; ++i)
    d.errorCounters[static_cast<std::size_t>(i)] = std::to_string(le16(b, 17 + 2 * i));
  d.version = b[1];
  d.model = b[2];
  d.productionYear = b[3] + 2000;
  d.serviceNumber = b[16];
  d.totalMinutes = runningMinutes(le24(b, 4));
  d.lpgMinutes = runningMinutes(le24(b, 7));
  d.serviceDay = b[13];
  d.serviceMonth = b[14];
  d.serviceYear = b[15] + 2000;
  return d;
}

std::string lastServiceIso(const DiagnosticTexts& d) {
  static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it serves as an index into the table of days.
  if (d.serviceMonth < 1 || d.serviceMonth > 12 || d.serviceDay < 1 ||
      d.serviceDay > days[d.serviceMonth - 1])
    return {};
  char iso[48];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", d.serviceYear, d.serviceMonth, d.serviceDay);
  return iso;
}

}  // namespace dravo
