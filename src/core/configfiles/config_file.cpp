#include "core/configfiles/config_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/protocol/frames.h"
#include "core/settings/messages.h"
#include "core/settings/system_errors.h"
#include "core/settings/text_encoding.h"

namespace dravo {

namespace {
std::string reasonOf(int err) { return systemErrorText(err); }

// The file a path names, through any symbolic links; the path itself when it is not a link.
std::string resolveLinks(const std::string& path) {
  std::string target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::string next(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
    if (n <= 0) return target;
    next.resize(static_cast<std::size_t>(n));
    if (next.front() != '/') {
      const auto slash = target.rfind('/');
      if (slash != std::string::npos) next = target.substr(0, slash + 1) + next;
    }
    target = next;
  }
  return target;
}

std::string folderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

bool readBlock(int fd, std::array<std::uint8_t, BlockLength>& block, std::size_t& got, int& err) {
  while (got < BlockLength) {
    const ssize_t n = ::read(fd, block.data() + got, BlockLength - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return err = errno, false;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return true;
}
}  // namespace

ConfigLoadResult loadConfigFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {ConfigLoadStatus::CannotOpen, {}, reasonOf(errno)};
  if (!S_ISREG(st.st_mode)) return {ConfigLoadStatus::NotRegular, {}, {}};
  // Non-blocking, and checked again once open: it may have been swapped for a FIFO meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {ConfigLoadStatus::CannotOpen, {}, reasonOf(errno)};
  ConfigLoadResult result{ConfigLoadStatus::Damaged, {}, {}};
  std::size_t got = 0;
  int err = 0;
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const bool read = regular && readBlock(fd, result.block, got, err);
  ::close(fd);
  if (!regular) return {ConfigLoadStatus::NotRegular, {}, {}};
  if (!read) return {ConfigLoadStatus::CannotOpen, {}, reasonOf(err)};
  return judgeConfigBytes(std::span(result.block).first(got));
}

ConfigLoadResult judgeConfigBytes(std::span<const std::uint8_t> bytes) {
  ConfigLoadResult result{ConfigLoadStatus::Damaged, {}, {}};
  if (bytes.size() < BlockLength) return result;
  std::copy_n(bytes.begin(), BlockLength, result.block.begin());
  if (result.block[0] == SOH && result.block[BlockLength - 1] == ETX)
    result.status = ConfigLoadStatus::Loaded;
  return result;
}

namespace {
// What the existing target allows: its permissions, or a reason to refuse it.
std::string judgeTarget(const std::string& target, mode_t& mode) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? "" : reasonOf(errno);
  if (!S_ISREG(st.st_mode)) return message(Msg::FileNotRegular, {target});
  // Without a write bit the file is meant to stay as it is, whoever runs the tool.
  if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return message(Msg::FileReadOnly);
  mode = st.st_mode & 07777;
  return {};
}

std::string writeAll(int fd, std::span<const std::uint8_t, BlockLength> block) {
  std::size_t done = 0;
  while (done < BlockLength) {
    const ssize_t n = ::write(fd, block.data() + done, BlockLength - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return reasonOf(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}
}  // namespace

std::string saveConfigFile(const std::string& path, std::span<const std::uint8_t, BlockLength> block) {
  const std::string target = resolveLinks(path);
  mode_t mode = 0644;
  if (std::string refused = judgeTarget(target, mode); !refused.empty()) return refused;
  std::string temp = folderOf(target) + "/.dravo-save-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return reasonOf(errno);
  std::string failure = writeAll(fd, block);
  if (failure.empty() && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)) failure = reasonOf(errno);
  if (::close(fd) != 0 && failure.empty()) failure = reasonOf(errno);
  if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0) failure = reasonOf(errno);
  if (!failure.empty()) ::unlink(temp.c_str());
  return failure;
}

std::string ensureDataFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0777) == 0) return {};
  const int made = errno;
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) {
    // The name is taken (mkdir said so) by a symbolic link to nowhere.
    if (errno == ENOENT && made == EEXIST) return message(Msg::DanglingLink);
    return reasonOf(errno == ENOENT ? made : errno);
  }
  if (!S_ISDIR(st.st_mode)) return message(Msg::FileInTheWay);
  if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) return reasonOf(errno);
  return {};
}

std::vector<ListedConfigFile> listConfigFiles(const std::string& folder) {
  std::vector<ListedConfigFile> files;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return files;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() < 5 || name[0] == '.') continue;
    std::string ending = name.substr(name.size() - 4);
    for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ending != ".cfg") continue;
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    files.push_back({path, isValidUtf8(name) ? name : windows1250ToUtf8(name)});
  }
  ::closedir(dir);
  std::sort(files.begin(), files.end(), [](const ListedConfigFile& a, const ListedConfigFile& b) {
    return std::lexicographical_compare(
        a.shownName.begin(), a.shownName.end(), b.shownName.begin(), b.shownName.end(), [](char x, char y) {
          return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
  });
  return files;
}

}  // namespace dravo
