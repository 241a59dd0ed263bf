/*
 * Adds one visit to a service report that the caller owns. The workshop and the vehicle go to the
 * head when known, the register changes to their own part, and the technician and signature to the
 * closing. It only appends, so a second call on the same report would repeat the sections.
 */
#include "core/history/visit_report.h"

#include <sstream>

#include "core/diagnostics/report_messages.h"

namespace dravo {

namespace {
// An empty label between two bars is kept, so the later labels hold their positions; "a||b" gives
// three parts.
std::vector<std::string> split(const std::string& labels) {
  std::vector<std::string> parts;
  std::stringstream in(labels);
  for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
  return parts;
}

// Only what is known is printed: an empty field is left out.
void addLines(ReportSection& section, const std::vector<std::string>& labels,
              const std::vector<std::string>& values) {
  // Label and value are paired by position: the values given by addVisit must keep the order of
  // the VehicleFields message. The shorter list ends the loop.
  for (std::size_t i = 0; i < values.size() && i < labels.size(); ++i)
    if (!values[i].empty()) section.lines.push_back({labels[i], values[i]});
}
}  // namespace

void addVisit(ServiceReport& report, const Visit& visit, const RegisterNames& names) {
  const Workshop& w = visit.workshop;
  if (!w.name.empty() || !w.address.empty() || !w.phone.empty()) {
    ReportSection workshop{message(ReportMsg::Workshop), {}, {}};
    for (const std::string* line : {&w.name, &w.address, &w.phone})
      if (!line->empty()) workshop.plain.push_back(*line);
    report.head.push_back(workshop);
  }
  if (const auto& v = visit.vehicle) {
    ReportSection vehicle{message(ReportMsg::Vehicle), {}, {}};
    std::string car;
    // A year of 0 counts as unknown. The space goes in only after an earlier part, so a missing
    // make leaves no leading blank.
    for (const std::string& part : {v->make, v->model, v->year ? std::to_string(v->year) : std::string()})
      if (!part.empty()) car += (car.empty() ? "" : " ") + part;
    addLines(vehicle, split(message(ReportMsg::VehicleFields)),
             {v->plate, v->vin, car, v->customer, v->phone});
    report.head.push_back(vehicle);
  }
  ReportSection changes{message(ReportMsg::Changes), {}, {}};
  if (visit.change.before && visit.change.after)
    changes.plain = changeLines(*visit.change.before, *visit.change.after, names);
  // Two equal images give no lines; this one keeps the section from being empty.
  if (changes.plain.empty()) changes.plain.push_back(message(ReportMsg::NoChanges));
  report.changes.push_back(changes);
  if (!visit.technician.empty()) report.closing.push_back(message(ReportMsg::Technician, {visit.technician}));
  report.closing.push_back(message(ReportMsg::Signature));
}

}  // namespace dravo
