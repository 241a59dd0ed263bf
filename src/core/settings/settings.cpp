#include "core/settings/settings.h"

#include <cstdio>

#include "core/settings/ini_file.h"
#include "core/settings/text_encoding.h"

namespace dravo {

namespace {
const std::array<const char*, 7> kButtonDefaults = {
    "", "Odeslat do ŘJ", "Načíst z ŘJ", "Konec", "RAM->EEPROM", "Tovární reset", "EEPROM -> RAM"};
const char* kUnnamedRegister = "Bez jmena";
const char* kUndefinedCode = "Nedefinováno";
const char* kDefaultPort = "COM2";

Settings fromIni(const IniFile& ini) {
  Settings s;
  for (int n = 1; n <= 32; ++n)
    s.RegisterNames[static_cast<std::size_t>(n)] =
        ini.readString("REGISTRY", "Reg" + std::to_string(n), kUnnamedRegister);
  for (int code = 0; code <= 99; ++code) {
    char key[4];
    std::snprintf(key, sizeof key, "%02d", code);
    s.EmulationNames[static_cast<std::size_t>(code)] = ini.readString("Emulace", key, kUndefinedCode);
  }
  for (int n = 1; n <= 6; ++n)
    s.ButtonCaptions[static_cast<std::size_t>(n)] =
        ini.readString("Tlacitka", "Tl" + std::to_string(n), kButtonDefaults[static_cast<std::size_t>(n)]);
  s.PortName = ini.readString("Komunikace", "Port", kDefaultPort);
  if (s.PortName.empty()) s.PortName = kDefaultPort;  // "Port=" names no port: as if missing
  s.pollInterval = ini.readInteger("Komunikace", "Obeznik", DefaultPollInterval);
  return s;
}
}  // namespace

Settings defaultSettings() { return fromIni(IniFile{}); }

Settings settingsFromText(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return fromIni(IniFile::parse(settingsTextToUtf8(text)));
}

LoadedSettings loadSettings(const std::string& folder) {
  const auto path = findFileIgnoringCase(folder, SettingsFileName);
  if (!path) return {defaultSettings(), false};
  const auto text = readFilePrefix(*path, MaxSettingsFileBytes);
  // A file that exists but cannot be read gives the defaults, as missing keys do.
  return {text ? settingsFromText(*text) : defaultSettings(), true};
}

}  // namespace dravo
