// Counted words in the technician's language: "1 rámec/s", "2 rámce/s", "5 rámců/s". Czech
// has three forms (1; 2 to 4; the rest), Polish three of its own (1; 2 to 4 but 12 to 14;
// the rest), English two.
#pragma once

#include <string>

namespace dravo {

enum class PluralRule { Czech, Polish, English };
// The form a count takes: 0 (one), 1 (few), 2 (many).
int pluralForm(PluralRule rule, long long count);

enum class Counted { FramesPerSecond, Frames, Records, Registers, Steps };
// The count and its word in the chosen language (see translation.h).
std::string counted(long long count, Counted what);

}  // namespace dravo
