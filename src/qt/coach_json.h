// The coach's report as JSON: what dravo-cli coach --json prints.
//   {"regions": {"idle": {...}, ...}, "findings": [...], "suggestions": [...], "emulationCodes": [...]}
#pragma once

#include <QJsonObject>

#include "core/coach/coach_rules.h"

namespace dravo {

QJsonObject coachJson(const CoachReport& report);
const char* verdictName(Verdict verdict);  // tooLittleData, healthy, heldAtMax, heldAtMin

}  // namespace dravo
