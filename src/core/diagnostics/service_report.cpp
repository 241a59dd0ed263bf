/*
 * Gathers what the diagnostics page shows into one ServiceReport and names the file it goes to.
 * serviceReport fills the report from the decoded texts, the mileage, the date and the register
 * image, and leaves the laying out to serviceReportLayout, which serviceReportText goes through
 * too. Headings come from the message table, while captions are translated in the "Window"
 * context.
 */
#include "core/diagnostics/service_report.h"

#include <cstdio>

#include "core/diagnostics/report_layout.h"
#include "core/diagnostics/report_messages.h"
#include "core/settings/translation.h"

namespace dravo {

namespace {
std::string dateText(ServiceDate d) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", d.day, d.month, d.year);
  return text;
}

// The diagnostics page's captions, in the chosen language.
std::string caption(const char* text) { return std::string(translate("Window", text)); }
}  // namespace

std::vector<ReportLine> diagnosticLines(const DiagnosticTexts& d, std::uint32_t mileage) {
  // QT_TRANSLATE_NOOP only marks a literal for the catalogue and yields it unchanged; caption()
  // translates it later, so both must name the same context or the lookup misses. The array's
  // order is the order of the printed lines.
  const std::pair<const char*, std::string> lines[] = {
      {QT_TRANSLATE_NOOP("Window", "versia"), d.VJednotky},
      {QT_TRANSLATE_NOOP("Window", "model"), d.CSerie},
      {QT_TRANSLATE_NOOP("Window", "rok produkcji"), d.RVyroby},
      {QT_TRANSLATE_NOOP("Window", "praca całkovita"), d.PCelkem},
      {QT_TRANSLATE_NOOP("Window", "praca na gazie"), d.PLPG},
      {QT_TRANSLATE_NOOP("Window", "przebieg"), std::to_string(mileage)},
      {QT_TRANSLATE_NOOP("Window", "ostatni servis"), d.Servis},
      {QT_TRANSLATE_NOOP("Window", "numer servisu"), d.CServisu}};
  std::vector<ReportLine> out;
  for (const auto& [label, value] : lines) out.push_back({caption(label), value});
  return out;
}

std::array<std::array<std::string, 3>, 4> errorRows(const DiagnosticTexts& d) {
  const char* regions[4] = {
      QT_TRANSLATE_NOOP("Window", "bieg jałowy"), QT_TRANSLATE_NOOP("Window", "małe obciążenie"),
      QT_TRANSLATE_NOOP("Window", "duże obciążenie"), QT_TRANSLATE_NOOP("Window", "maxymalne obciążenie")};
  std::array<std::array<std::string, 3>, 4> rows;
  // The counters lie in pairs, rich then lean, one pair per region: region 2 takes
  // errorCounters[4] and [5].
  for (std::size_t i = 0; i < 4; ++i)
    rows[i] = {caption(regions[i]), d.errorCounters[2 * i], d.errorCounters[2 * i + 1]};
  return rows;
}

ServiceReport serviceReport(const DiagnosticTexts& d, std::uint32_t mileage, ServiceDate today,
                            std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names) {
  // registersNotes, head, changes and closing stay empty here; a caller that knows the visit adds
  // them.
  ServiceReport r;
  r.title = message(ReportMsg::Title);
  r.date = {message(ReportMsg::Date), dateText(today)};
  r.unitHeading = message(ReportMsg::Diagnostics);
  r.unit = diagnosticLines(d, mileage);
  r.errorsHeading = message(ReportMsg::Errors);
  // The first column holds the regions' names and has no caption of its own.
  r.errorColumns = {"", caption(QT_TRANSLATE_NOOP("Window", "bogata")),
                    caption(QT_TRANSLATE_NOOP("Window", "uboga"))};
  r.errors = errorRows(d);
  r.registersHeading = message(ReportMsg::Registers);
  r.registers = registerRows(image, names);
  return r;
}

std::string serviceReportText(const ServiceReport& r) { return reportText(serviceReportLayout(r)); }

// One name per day: a second report on the same date gets the same name. Year first, zero-padded,
// makes the names sort by date.
std::string serviceReportFileName(ServiceDate d) {
  char name[48];
  std::snprintf(name, sizeof name, "servisni-zprava_%04d-%02d-%02d.pdf", d.year, d.month, d.day);
  return name;
}

}  // namespace dravo
