// The visit on the service report: the workshop, the vehicle and its customer, what this
// session changed in the unit (register by register, before → after), the technician and a
// line to sign.
#pragma once

#include <optional>
#include <string>

#include "core/diagnostics/service_report.h"
#include "core/history/timeline.h"

namespace dravo {

struct Workshop {
  std::string name, address, phone;
};

struct Visit {
  Workshop workshop;
  std::optional<Vehicle> vehicle;
  SessionChange change;
  std::string technician;
};

void addVisit(ServiceReport& report, const Visit& visit, const RegisterNames& names);

}  // namespace dravo
