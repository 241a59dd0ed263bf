// A read-only INI file with Windows rules: section and key names compared without case,
// blanks around names and values trimmed, ';' comment lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dravo {

class IniFile {
 public:
  IniFile() = default;
  static IniFile parse(std::string_view utf8Text);

  // A present key gives its value, an empty one included, without one pair of surrounding
  // quotes; a missing key gives the default.
  std::string readString(std::string_view section, std::string_view key, const std::string& fallback) const;
  // A value that is not a whole number gives the default.
  int readInteger(std::string_view section, std::string_view key, int fallback) const;

 private:
  std::optional<std::string> find(std::string_view section, std::string_view key) const;
  std::map<std::string, std::string> values_;  // "section\nkey", both folded to lower case
};

// The settings file is read up to this size; what lies beyond is ignored.
inline constexpr std::size_t MaxSettingsFileBytes = 1 << 20;

// Finds NAME in FOLDER: the exact name first, else a name that differs only in case.
std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name);

// Reads at most MAXBYTES of a file; nullopt when it cannot be opened, with the cause in errno.
std::optional<std::string> readFilePrefix(const std::string& path, std::size_t maxBytes);

}  // namespace dravo
