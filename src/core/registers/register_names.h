// What the window calls each register, and the value it shows for a stored byte: for
// messages, comparisons and the readable form.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dravo {

// The caption the settings page shows beside the register ("bieg jałowy MAX"); for the status
// page's four thresholds the settings file's names (index 1..32); "RegN" for the registers no
// control shows. In the chosen language.
std::string registerScreenName(int registerNumber, const std::array<std::string, 33>& settingsNames);
// The same in the unit's own words, whatever the language: the name a readable register file
// carries, so that a file reads back in every language.
std::string registerFileName(int registerNumber, const std::array<std::string, 33>& settingsNames);

// The caption of a load region's box on the readout page (0 Vol, 1 Maly, 2 Velky, 3 Max), in
// the chosen language.
const char* regionCaption(int region);

// The value a control shows for the stored byte: speeds are stored negated.
int shownRegisterValue(int registerNumber, std::uint8_t stored);

}  // namespace dravo
