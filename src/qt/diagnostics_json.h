// The diagnostics as JSON: what dravo-cli diag --json prints and the history keeps.
#pragma once

#include <QJsonObject>
#include <array>
#include <optional>

#include "core/diagnostics/diagnostic_block.h"

namespace dravo {

QJsonObject diagnosticJson(const DiagnosticTexts& d);

// The error counters a diagnostics JSON holds, rich and lean per region (idle, small load,
// large load, maximum); none when it holds no such counters.
using ErrorCounters = std::array<std::array<int, 2>, 4>;
std::optional<ErrorCounters> errorCountersOf(const std::string& json);

}  // namespace dravo
