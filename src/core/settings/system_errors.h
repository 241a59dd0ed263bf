// The system's causes in the technician's words: a missing file, no rights, a busy device, a
// full disk ... each has a Czech text of its own; the system's own text is the last resort.
#pragma once

#include <string>

namespace dravo {

std::string systemErrorText(int errorNumber);

}  // namespace dravo
