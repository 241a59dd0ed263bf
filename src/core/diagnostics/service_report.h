// The service report for the customer's service book: what the diagnostics page shows, and
// the settings as their readable rows. report_layout lays it out, for the PDF and the text.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/diagnostics/diagnostic_block.h"
#include "core/diagnostics/service_record.h"
#include "core/registers/register_text.h"

namespace dravo {

struct ReportLine {
  std::string label, value;
};

// A part of the report of its own: a heading, its lines with their labels, and plain lines.
struct ReportSection {
  std::string heading;
  std::vector<ReportLine> lines;
  std::vector<std::string> plain;
};

struct ServiceReport {
  std::string title;
  ReportLine date;
  std::string unitHeading;
  std::vector<ReportLine> unit;  // version, model, year, running times, mileage, services
  std::string errorsHeading;
  std::array<std::string, 3> errorColumns;  // region, rich, lean: the page's captions
  std::array<std::array<std::string, 3>, 4> errors;
  std::string registersHeading;
  std::vector<std::string> registersNotes;  // when they were read; whether the screen differed
  std::vector<RegisterRow> registers;
  // The visit, when the workshop and the vehicle are known: the workshop and the vehicle
  // above the unit, the session's changes below the error counters, the technician and a
  // line to sign at the end.
  std::vector<ReportSection> head, changes;
  std::vector<std::string> closing;
};

// The diagnostics page's captions beside its values, and its error counters by region
// (the region's caption, rich, lean).
std::vector<ReportLine> diagnosticLines(const DiagnosticTexts& diagnostics, std::uint32_t mileage);
std::array<std::array<std::string, 3>, 4> errorRows(const DiagnosticTexts& diagnostics);

ServiceReport serviceReport(const DiagnosticTexts& diagnostics, std::uint32_t mileage, ServiceDate today,
                            std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names);

// The report as plain text: its layout's blocks, what the PDF draws, in their order.
std::string serviceReportText(const ServiceReport& report);

// data/servisni-zprava_YYYY-MM-DD.pdf
std::string serviceReportFileName(ServiceDate today);

}  // namespace dravo
