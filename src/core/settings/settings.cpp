/*
 * Builds the start-up settings from the ini file in one pass that also supplies the defaults. The
 * bytes are found and read, brought to UTF-8, parsed, and then handed to fromIni, which asks for
 * each key with its fallback. Names and captions pass through the translation on the way, while
 * the port name and the interval are taken as they are.
 */
#include "core/settings/settings.h"

#include <cstdio>

#include "core/settings/ini_file.h"
#include "core/settings/text_encoding.h"
#include "core/settings/translation.h"

namespace dravo {

namespace {
// Indexed by button number, 1 to 6; entry 0 only fills the place so that no caller has to subtract
// one.
const std::array<const char*, 7> kButtonDefaults = {"",
                                                    QT_TRANSLATE_NOOP("Window", "Odeslat do ŘJ"),
                                                    QT_TRANSLATE_NOOP("Window", "Načíst z ŘJ"),
                                                    QT_TRANSLATE_NOOP("Window", "Konec"),
                                                    "RAM->EEPROM",
                                                    QT_TRANSLATE_NOOP("Window", "Tovární reset"),
                                                    "EEPROM -> RAM"};
const char* kUnnamedRegister = QT_TRANSLATE_NOOP("Window", "Bez jmena");
const char* kUndefinedCode = QT_TRANSLATE_NOOP("Window", "Nedefinováno");
// The example settings file's texts: a text left as shipped follows the chosen language, one the
// workshop wrote itself stays as written.
[[maybe_unused]] const char* const kExampleTexts[] = {
    QT_TRANSLATE_NOOP("Window", "Hranice  Min 1"),
    QT_TRANSLATE_NOOP("Window", "Hranice Max 1"),
    QT_TRANSLATE_NOOP("Window", "Hranice  Min 2"),
    QT_TRANSLATE_NOOP("Window", "Hranice Max 2"),
    QT_TRANSLATE_NOOP("Window", "Čeká na start"),
    QT_TRANSLATE_NOOP("Window", "Ohřev sondy"),
    QT_TRANSLATE_NOOP("Window", "Test bohaté směsi"),
    QT_TRANSLATE_NOOP("Window", "Test chudé směsi"),
    QT_TRANSLATE_NOOP("Window", "Vyhodnocení"),
    QT_TRANSLATE_NOOP("Window", "Sonda nereaguje"),
    QT_TRANSLATE_NOOP("Window", "Test volnoběhu v pořádku"),
    QT_TRANSLATE_NOOP("Window", "Test zátěže: bohatá směs"),
    QT_TRANSLATE_NOOP("Window", "Test zátěže: chudá směs"),
    QT_TRANSLATE_NOOP("Window", "Test zátěže v pořádku"),
    QT_TRANSLATE_NOOP("Window", "Test přerušen jednotkou"),
};

// The fallback is translated just like a text from the file, so the constants above stay in their
// source wording. The result is copied into a string before the temporary from readString goes, so
// a view into that temporary would not be left dangling.
std::string readText(const IniFile& ini, const std::string& section, const std::string& key,
                     const char* fallback) {
  return std::string(translate("Window", ini.readString(section, key, fallback).c_str()));
}

const char* kDefaultPort = "COM2";

Settings fromIni(const IniFile& ini) {
  Settings s;
  for (int n = 1; n <= 32; ++n)
    s.RegisterNames[static_cast<std::size_t>(n)] =
        readText(ini, "REGISTRY", "Reg" + std::to_string(n), kUnnamedRegister);
  for (int code = 0; code <= 99; ++code) {
    // Two digits and the terminator: code 7 is looked up as "07". The loop stops at 99, so the
    // names above that stay empty.
    char key[4];
    std::snprintf(key, sizeof key, "%02d", code);
    s.EmulationNames[static_cast<std::size_t>(code)] = readText(ini, "Emulace", key, kUndefinedCode);
  }
  for (int n = 1; n <= 6; ++n)
    s.ButtonCaptions[static_cast<std::size_t>(n)] =
        readText(ini, "Tlacitka", "Tl" + std::to_string(n), kButtonDefaults[static_cast<std::size_t>(n)]);
  s.PortName = ini.readString("Komunikace", "Port", kDefaultPort);
  if (s.PortName.empty()) s.PortName = kDefaultPort;  // "Port=" names no port: as if missing
  s.pollInterval = ini.readInteger("Komunikace", "Obeznik", DefaultPollInterval);
  return s;
}
}  // namespace

// An empty ini has no keys, so each value takes its fallback and the defaults need no second list.
Settings defaultSettings() { return fromIni(IniFile{}); }

Settings settingsFromText(std::string_view text) {
  // The byte order mark is itself valid UTF-8 and would survive the conversion, ending up in front
  // of the first line. It is removed before the encoding is judged, so it does not settle that
  // question.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return fromIni(IniFile::parse(settingsTextToUtf8(text)));
}

LoadedSettings loadSettings(const std::string& folder) {
  const auto path = findFileIgnoringCase(folder, SettingsFileName);
  // fileFound is false only here; a file that is there but unreadable still reports true.
  if (!path) return {defaultSettings(), false};
  const auto text = readFilePrefix(*path, MaxSettingsFileBytes);
  // A file that exists but cannot be read gives the defaults, as missing keys do.
  return {text ? settingsFromText(*text) : defaultSettings(), true};
}

}  // namespace dravo
