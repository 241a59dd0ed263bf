#include "core/diagnostics/service_report.h"

#include <cstdio>

#include "core/settings/messages.h"

namespace dravo {

namespace {
std::string dateText(ServiceDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
  return text;
}
}  // namespace

std::vector<ReportLine> diagnosticLines(const DiagnosticTexts& d, std::uint32_t mileage) {
  return {{"versia", d.VJednotky},        {"model", d.CSerie},          {"rok produkcji", d.RVyroby},
          {"praca całkovita", d.PCelkem}, {"praca na gazie", d.PLPG},   {"przebieg", std::to_string(mileage)},
          {"ostatni servis", d.Servis},   {"numer servisu", d.CServisu}};
}

std::array<std::array<std::string, 3>, 4> errorRows(const DiagnosticTexts& d) {
  const char* regions[4] = {"bieg jałowy", "małe obciążenie", "duże obciążenie", "maxymalne obciążenie"};
  std::array<std::array<std::string, 3>, 4> rows;
  for (std::size_t i = 0; i < 4; ++i)
    rows[i] = {regions[i], d.errorCounters[2 * i], d.errorCounters[2 * i + 1]};
  return rows;
}

ServiceReport serviceReport(const DiagnosticTexts& d, std::uint32_t mileage, ServiceDate today,
                            std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names) {
  ServiceReport r;
  r.title = message(Msg::ReportTitle);
  r.date = {message(Msg::ReportDate), dateText(today)};
  r.unitHeading = message(Msg::ReportDiagnostics);
  // The diagnostics page's captions beside its values.
  r.unit = {{"versia", d.VJednotky},      {"model", d.CSerie},
            {"rok produkcji", d.RVyroby}, {"praca całkovita", d.PCelkem},
            {"praca na gazie", d.PLPG},   {"przebieg", std::to_string(mileage)},
            {"ostatni servis", d.Servis}, {"numer servisu", d.CServisu}};
  r.errorsHeading = message(Msg::ReportErrors);
  r.errorColumns = {"", "bogata", "uboga"};
  const char* regions[4] = {"bieg jałowy", "małe obciążenie", "duże obciążenie", "maxymalne obciążenie"};
  for (std::size_t i = 0; i < 4; ++i)
    r.errors[i] = {regions[i], d.errorCounters[2 * i], d.errorCounters[2 * i + 1]};
  r.registersHeading = message(Msg::ReportRegisters);
  r.registers = registerRows(image, names);
  return r;
}

namespace {
std::string sectionText(const ReportSection& section) {
  std::string t = section.heading + "\n";
  for (const ReportLine& l : section.lines) t += l.label + ": " + l.value + "\n";
  for (const std::string& line : section.plain) t += line + "\n";
  return t;
}
}  // namespace

std::string serviceReportText(const ServiceReport& r) {
  std::string t = r.title + "\n" + r.date.label + ": " + r.date.value + "\n\n";
  for (const ReportSection& section : r.head) t += sectionText(section) + "\n";
  t += r.unitHeading + "\n";
  for (const ReportLine& l : r.unit) t += l.label + ": " + l.value + "\n";
  t += "\n" + r.errorsHeading + "\n\t" + r.errorColumns[1] + "\t" + r.errorColumns[2] + "\n";
  for (const auto& row : r.errors) t += row[0] + "\t" + row[1] + "\t" + row[2] + "\n";
  for (const ReportSection& section : r.changes) t += "\n" + sectionText(section);
  t += "\n" + r.registersHeading + "\n";
  for (const std::string& note : r.registersNotes) t += note + "\n";
  for (const RegisterRow& reg : r.registers) {
    t += std::to_string(reg.number) + "\t" + reg.name + "\t" + reg.shown + "\t" + rawByteText(reg.raw) +
         (reg.meaning.empty() ? "" : "\t" + reg.meaning) + "\n";
  }
  if (!r.closing.empty()) t += "\n";
  for (const std::string& line : r.closing) t += line + "\n";
  return t;
}

std::string serviceReportFileName(ServiceDate d) {
  char name[48];
  std::snprintf(name, sizeof name, "servisni-zprava_%04d-%02d-%02d.pdf", d.year, d.month, d.day);
  return name;
}

}  // namespace dravo
