/*
 * Loads, saves and lists configuration files, reporting failures as a status or a text. Loading
 * checks the kind of file, reads at most one block and leaves the verdict to judgeConfigBytes.
 * Saving follows links to the real file, asks judgeTarget whether it may be replaced and with
 * which permissions, then hands the bytes to replaceFile. The folder functions prepare the place
 * for the files and gather those to be shown.
 */
#include "core/configfiles/config_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/configfiles/safe_file.h"
#include "core/settings/file_names.h"
#include "core/settings/settings_messages.h"
#include "core/settings/text_encoding.h"

namespace dravo {

namespace fs = std::filesystem;

namespace {
// The file a path names, through any symbolic links; the path itself when it is not a link.
fs::path resolveLinks(const fs::path& path) {
  // Needed because a rename over a link would replace the link and leave the file it points at
  // unchanged.
  fs::path target = path;
  // The limit ends a loop of links. What is returned is then still a link, and judgeTarget refuses
  // it when its status cannot be resolved.
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(target, ec))) return target;
    fs::path next = fs::read_symlink(target, ec);
    if (ec || next.empty()) return target;
    // A relative link counts from the folder that holds it: /a/x.cfg pointing to b/y.cfg gives
    // /a/b/y.cfg.
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}
}  // namespace

ConfigLoadResult loadConfigFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status st = fs::status(pathOf(path), ec);
  if (ec || st.type() == fs::file_type::not_found)
    return {ConfigLoadStatus::CannotOpen, {}, reasonOf(ec, ENOENT)};
  if (!fs::is_regular_file(st)) return {ConfigLoadStatus::NotRegular, {}, {}};
  // streamErrno reads errno after a failure, so a value left by an earlier call must not remain.
  errno = 0;
  std::ifstream in(pathOf(path), std::ios::binary);
  if (!in) return {ConfigLoadStatus::CannotOpen, {}, reasonOf(streamErrno())};
  ConfigLoadResult result{ConfigLoadStatus::Damaged, {}, {}};
  in.read(reinterpret_cast<char*>(result.block.data()), BlockLength);
  // A short file sets the end and fail bits but not bad, so it goes on to be judged by the count
  // read: 20 bytes come out as Damaged.
  if (in.bad()) return {ConfigLoadStatus::CannotOpen, {}, reasonOf(streamErrno())};
  return judgeConfigBytes(std::span(result.block).first(static_cast<std::size_t>(in.gcount())));
}

ConfigLoadResult judgeConfigBytes(std::span<const std::uint8_t> bytes) {
  ConfigLoadResult result{ConfigLoadStatus::Damaged, {}, {}};
  if (bytes.size() < BlockLength) return result;
  std::copy_n(bytes.begin(), BlockLength, result.block.begin());
  // There is no checksum here: only the first and last bytes are tested, and a change between them
  // goes unnoticed.
  if (result.block[0] == SOH && result.block[BlockLength - 1] == ETX)
    result.status = ConfigLoadStatus::Loaded;
  return result;
}

namespace {
// What the existing target allows: its permissions, or a reason to refuse it.
std::string judgeTarget(const fs::path& target, fs::perms& mode) {
  // A missing target is no refusal: MODE is left alone and the caller's 0644 stands for the new
  // file.
  std::error_code ec;
  const fs::file_status st = fs::status(target, ec);
  if (ec == std::errc::no_such_file_or_directory || (!ec && st.type() == fs::file_type::not_found)) return {};
  if (ec) return reasonOf(ec);
  if (!fs::is_regular_file(st)) return message(SettingsMsg::FileNotRegular, {nameOf(target)});
  // Without a write bit the file is meant to stay as it is, whoever runs the tool.
  constexpr fs::perms writeBits = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  // Opening for append tries the right to write without cutting the file short.
  if ((st.permissions() & writeBits) == fs::perms::none || !std::ofstream(target, std::ios::app).is_open())
    return message(SettingsMsg::FileReadOnly);
  mode = st.permissions() & fs::perms::mask;
  return {};
}
}  // namespace

std::string saveConfigFile(const std::string& path, std::span<const std::uint8_t, BlockLength> block) {
  const fs::path target = resolveLinks(pathOf(path));
  fs::perms mode = fs::perms(0644);
  if (std::string refused = judgeTarget(target, mode); !refused.empty()) return refused;
  return replaceFile(target, {reinterpret_cast<const char*>(block.data()), block.size()}, mode);
}

std::string ensureDataFolder(const std::string& folder) {
  std::error_code made;
  const fs::path place = pathOf(folder);
  // True only when the folder was made now. False covers both a folder already there and a
  // failure, so the status below decides.
  if (fs::create_directory(place, made)) return {};
  std::error_code ec;
  const fs::file_status st = fs::status(place, ec);
  if (ec) {
    const bool missing = ec == std::errc::no_such_file_or_directory;
    // The name is taken (the folder could not be made) by a symbolic link to nowhere.
    if (missing && made == std::errc::file_exists) return message(SettingsMsg::DanglingLink);
    // When nothing is there, the reason it could not be made says more than that it is missing.
    return reasonOf(missing && made ? made : ec);
  }
  if (!fs::is_directory(st)) return message(SettingsMsg::FileInTheWay);
  return folderRefusal(place);
}

std::vector<ListedConfigFile> listConfigFiles(const std::string& folder) {
  std::vector<ListedConfigFile> files;
  std::error_code ec;
  // Stepping with increment(ec) keeps an error from throwing; the files found so far are still
  // returned.
  for (fs::directory_iterator it(pathOf(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = nameOf(it->path().filename());
    // Five characters is one before ".cfg". The leading dot also hides the temporary files of a
    // save.
    if (name.size() < 5 || name[0] == '.') continue;
    std::string ending = name.substr(name.size() - 4);
    for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ending != ".cfg") continue;
    const std::string path = folder + "/" + name;
    std::error_code missing;
    // The status follows links, so a link to nowhere is left out as well as a folder.
    if (const fs::file_status st = fs::status(pathOf(path), missing); missing || fs::is_directory(st))
      continue;
    files.push_back({path, isValidUtf8(name) ? name : windows1250ToUtf8(name)});
  }
  std::sort(files.begin(), files.end(), [](const ListedConfigFile& a, const ListedConfigFile& b) {
    return std::lexicographical_compare(
        a.shownName.begin(), a.shownName.end(), b.shownName.begin(), b.shownName.end(), [](char x, char y) {
          return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
  });
  return files;
}

}  // namespace dravo
