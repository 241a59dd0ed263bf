#include "core/configfiles/config_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/link/frames.h"

namespace dravo {

ConfigLoadResult loadConfigFile(const std::string& path) {
  ConfigLoadResult result{ConfigLoadStatus::Damaged, {}, {}};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {ConfigLoadStatus::CannotOpen, {}, std::strerror(errno)};
  std::size_t got = 0;
  while (got < BlockLength) {
    const ssize_t n = ::read(fd, result.block.data() + got, BlockLength - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int err = errno;
      ::close(fd);
      return {ConfigLoadStatus::CannotOpen, {}, std::strerror(err)};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got == BlockLength && result.block[0] == SOH && result.block[BlockLength - 1] == ETX)
    result.status = ConfigLoadStatus::Loaded;
  return result;
}

std::string saveConfigFile(const std::string& path, std::span<const std::uint8_t, BlockLength> block) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  std::string temp = folder + "/.dravo-save-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  auto failWith = [&](int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    return std::string(std::strerror(err));
  };
  std::size_t done = 0;
  while (done < BlockLength) {
    const ssize_t n = ::write(fd, block.data() + done, BlockLength - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return failWith(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) return failWith(errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return std::strerror(err);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return std::strerror(err);
  }
  return {};
}

}  // namespace dravo
