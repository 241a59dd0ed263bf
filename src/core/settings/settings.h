// Start-up settings from MORVIN.INI, each with its built-in default.
#pragma once

#include <array>
#include <string>

#include "core/emulation/emulation_codes.h"

namespace dravo {

inline constexpr const char* SettingsFileName = "MORVIN.INI";
inline constexpr const char* TitlePrefix = "Morvin Dravo 2.0   --> ";
// The name the title gives an image that is no file: at start, and once the unit's settings
// have replaced a file's on the screen.
inline constexpr const char* NewFileName = "Novy.cfg";
inline constexpr int DefaultPollInterval = 250;

struct Settings {
  std::array<std::string, 33> RegisterNames;                   // index 1..32
  std::array<std::string, EmulationCodeCount> EmulationNames;  // 0..99 named, 100..127 empty
  std::array<std::string, 7> ButtonCaptions;                   // index 1..6: Button1..Button6
  std::string PortName;
  int pollInterval = DefaultPollInterval;
};

Settings defaultSettings();
// TEXT is the file's bytes, Windows-1250 or UTF-8.
Settings settingsFromText(std::string_view text);

struct LoadedSettings {
  Settings settings;
  bool fileFound = false;
};
// Looks for MORVIN.INI in FOLDER, matching the name without case when there is no exact match.
LoadedSettings loadSettings(const std::string& folder);

}  // namespace dravo
