/*
 * Keeps a folder of time-named backups of the register image and thins it to the newest
 * MaxBackups. A call to keep lists the folder, compares the image with the newest backup and, when
 * they differ, saves a new file and then removes the oldest. The time in the name is the only
 * record of age, so sorting and removal both work from names and ignore the files' own dates.
 */
#include "core/configfiles/backups.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "core/configfiles/config_file.h"
#include "core/settings/file_names.h"

namespace dravo {

namespace fs = std::filesystem;

namespace {
// A backup's own name and nothing else: YYYY-MM-DD_HH-MM-SS, maybe "_N", and ".cfg". A
// technician's "2019-06-30_Octavia-Novak.cfg" in the folder is not one, and is never removed.
bool isBackupName(const std::string& name) {
  // D stands for a digit and every other character for itself. The size test below comes first, so
  // that the loop can index the name without running past its end.
  static constexpr std::string_view stamp = "DDDD-DD-DD_DD-DD-DD";
  if (name.size() < stamp.size() + 4 || name.compare(name.size() - 4, 4, ".cfg") != 0) return false;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::size_t i = 0; i < stamp.size(); ++i)
    if (stamp[i] == 'D' ? !digit(name[i]) : name[i] != stamp[i]) return false;
  const std::string_view count(name.data() + stamp.size(), name.size() - stamp.size() - 4);
  if (count.empty()) return true;
  // "_2" and "_10" pass; a bare "_", "_0" and "_02" do not.
  return count.size() >= 2 && count[0] == '_' && count[1] != '0' &&
         std::all_of(count.begin() + 1, count.end(), digit);
}

// Names sort by time; the count of a second backup within one second sorts after it.
bool older(const std::string& a, const std::string& b) {
  // Comparing lengths before text puts "_2" ahead of "_10", which plain text order would reverse.
  const auto key = [](const std::string& n) { return std::make_pair(n.substr(0, 19), n.size()); };
  return key(a) != key(b) ? key(a) < key(b) : a < b;
}
}  // namespace

std::string BackupFolder::stampNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  {
    // std::localtime shares one result; localtime_r, which does not, is POSIX alone.
    static std::mutex shared;
    const std::lock_guard hold(shared);
    // Copied while the lock is held, because the next call overwrites the shared result.
    if (const std::tm* t = std::localtime(&now)) local = *t;
  }
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  return stamp;
}

std::vector<std::string> BackupFolder::backups() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(pathOf(folder_), ec))
    if (entry.is_regular_file(ec) && isBackupName(entry.path().filename().string()))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end(), older);
  return names;
}

BackupFolder::Outcome BackupFolder::keep(std::span<const std::uint8_t, BlockLength> image,
                                         const std::string& stamp) {
  std::error_code ec;
  // ensureDataFolder makes one level only, so the parents come first. An error here is dropped, as
  // the next line reports a folder that cannot be used.
  fs::create_directories(pathOf(folder_).parent_path(), ec);  // data/ itself may be missing
  if (std::string why = ensureDataFolder(folder_); !why.empty()) return {Result::Failed, {}, why};
  std::vector<std::string> names = backups();
  if (!names.empty()) {
    // A newest backup that does not load counts as different, so the image is saved again.
    const ConfigLoadResult newest = loadConfigFile(folder_ + "/" + names.back());
    if (newest.status == ConfigLoadStatus::Loaded &&
        std::equal(image.begin(), image.end(), newest.block.begin()))
      return {Result::SameAsNewest, {}, {}};
  }
  std::string name = stamp + ".cfg";
  for (int n = 2; fs::exists(pathOf(folder_ + "/" + name)); ++n)
    name = stamp + "_" + std::to_string(n) + ".cfg";
  const std::string path = folder_ + "/" + name;
  if (std::string why = saveConfigFile(path, image); !why.empty()) return {Result::Failed, {}, why};
  names.push_back(name);
  removeOldest(std::move(names));
  return {Result::Kept, path, {}};
}

void BackupFolder::removeOldest(std::vector<std::string> names) const {
  std::sort(names.begin(), names.end(), older);
  std::error_code ec;
  // With 501 names only index 0 goes. Adding on the left avoids subtracting from an unsigned size
  // smaller than MaxBackups.
  for (std::size_t i = 0; i + MaxBackups < names.size(); ++i)
    fs::remove(pathOf(folder_ + "/" + names[i]), ec);
}

}  // namespace dravo
