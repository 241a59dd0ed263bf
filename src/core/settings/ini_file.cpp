/*
 * Finds a settings file, reads its beginning and turns the text into one flat map that the typed
 * readers query. parse works on text already in memory, so finding and reading the file are
 * separate steps that come before it. Storing and looking up both build their key with keyOf,
 * which is what makes case and surrounding blanks irrelevant. Trouble in the text never raises an
 * error: odd lines are passed over and unusable values give the caller's fallback.
 */
#include "core/settings/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/settings/file_names.h"

namespace dravo {

namespace {
std::string_view trim(std::string_view s) {
  // '\r' is among the blanks so that lines ending in CR LF lose it; '\n' is not needed, as parse
  // splits there.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Names are ASCII in practice; only ASCII letters are folded.
std::string fold(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A parsed line cannot contain '\n', so the separator keeps "ab" + "c" apart from "a" + "bc".
std::string keyOf(std::string_view section, std::string_view key) {
  return fold(trim(section)) + '\n' + fold(trim(key));
}
}  // namespace

IniFile IniFile::parse(std::string_view text) {
  IniFile ini;
  // Keys that come before the first section header are stored under the empty section name.
  std::string section;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const auto close = line.find(']');
      // Without a closing bracket the line is dropped and the previous section goes on. Text after
      // the bracket is ignored.
      if (close != std::string_view::npos) section = std::string(line.substr(1, close - 1));
      continue;
    }
    // The first '=' divides the line, so "a=b=c" gives key "a" and value "b=c".
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;  // a broken line is skipped
    const std::string k = keyOf(section, line.substr(0, eq));
    ini.values_.emplace(k, std::string(trim(line.substr(eq + 1))));  // first one wins
  }
  return ini;
}

std::optional<std::string> IniFile::find(std::string_view section, std::string_view key) const {
  const auto it = values_.find(keyOf(section, key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// One pair of matching quotes around a value is taken off, as Windows' own reader does.
std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& fallback) const {
  std::string value = find(section, key).value_or(fallback);
  // The length check keeps a value that is a single quote character from matching itself as a
  // pair. A fallback in quotes loses them too.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  return value;
}

int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
  const auto text = find(section, key);
  if (!text || text->empty()) return fallback;
  std::string_view s = *text;
  // from_chars does not accept a leading plus. The view is not empty here, so front() is valid.
  if (s.front() == '+') s.remove_prefix(1);
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up: "12x" stops at the x and gives the fallback, as does a number
  // too large for int.
  if (ec != std::errc{} || ptr != s.data() + s.size()) return fallback;
  return value;
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name) {
  namespace fs = std::filesystem;
  const std::string exact = folder + "/" + name;
  std::error_code ec;
  if (fs::exists(pathOf(exact), ec)) return exact;
  const std::string wanted = fold(name);
  // A folder that cannot be listed ends the loop through ec, and the result is the same as for a
  // name not found. If several entries differ only in case, the directory's own order decides.
  for (fs::directory_iterator it(pathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = nameOf(it->path().filename());
    if (fold(entry) == wanted) return folder + "/" + entry;
  }
  return std::nullopt;
}

std::optional<std::string> readFilePrefix(const std::string& path, std::size_t maxBytes) {
  // Cleared so that a value left by an earlier call is not reported as the cause.
  errno = 0;
  // A FIFO or a device would hold the program at the open or the read: only a regular file
  // (or a link to one) is read.
  std::error_code ec;
  namespace fs = std::filesystem;
  // If the status cannot be had, the open below decides and sets the cause.
  if (const fs::file_status st = fs::status(pathOf(path), ec); !ec && !fs::is_regular_file(st)) {
    errno = fs::is_directory(st) ? EISDIR : EINVAL;
    return std::nullopt;
  }
  std::ifstream in(pathOf(path), std::ios::binary);
  if (!in) {
    if (errno == 0) errno = EIO;  // the callers show errno's text
    return std::nullopt;
  }
  std::string data;
  char buf[65536];
  while (data.size() < maxBytes && in) {
    // The last piece is cut to the limit: for 100000 bytes the reads are 65536 and 34464. At the
    // end of the file gcount gives what did arrive.
    in.read(buf, static_cast<std::streamsize>(std::min(sizeof buf, maxBytes - data.size())));
    data.append(buf, static_cast<std::size_t>(in.gcount()));
  }
  return data;
}

}  // namespace dravo
