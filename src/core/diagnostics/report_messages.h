// The service report's headings and lines (service_report, and the visit's part: visit_report).
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class ReportMsg {
  Title,
  Date,
  Diagnostics,
  Errors,
  Registers,
  Workshop,
  Vehicle,
  VehicleFields,
  Changes,
  NoChanges,
  Technician,
  Signature,
};

std::span<const MessageEntry<ReportMsg>> messageTable(ReportMsg);

}  // namespace dravo
