/*
 * Opens a pseudo-terminal pair and moves bytes through its master end, while the slave's name is
 * published under the link. A master_ of -1 is the pulled state, in which reads come back empty
 * and writes end. Plugging pulls first, so at most one pair is held.
 */
#include "e2e/chaos/pty_adapter.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "sim/pty_server.h"

namespace dravo::chaos {

using sim::makeRaw;

bool PtyAdapter::plug(std::string* error) {
  pull();
  char name[256] = {};
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
    if (error) *error = std::strerror(errno);
    master_ = slave_ = -1;
    return false;
  }
  makeRaw(slave_);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  ::unlink(link_.c_str());
  if (::symlink(name, link_.c_str()) != 0) {
    // Taken before pull(), whose unlink and close may overwrite errno.
    if (error) *error = std::strerror(errno);
    pull();
    return false;
  }
  return true;
}

void PtyAdapter::pull() {
  if (master_ < 0) return;
  ::unlink(link_.c_str());
  ::close(slave_);
  ::close(master_);
  master_ = slave_ = -1;
}

std::vector<std::uint8_t> PtyAdapter::readFor(std::chrono::milliseconds timeout) {
  if (master_ < 0) {
    std::this_thread::sleep_for(timeout);
    return {};
  }
  pollfd p{master_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(timeout.count())) <= 0 || !(p.revents & POLLIN)) return {};
  std::vector<std::uint8_t> bytes(256);
  const ssize_t n = ::read(master_, bytes.data(), bytes.size());
  bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return bytes;
}

void PtyAdapter::writePaced(const std::vector<std::uint8_t>& bytes) {
  // Deadlines add up from one start, so a late wake-up does not stretch the whole: 34 bytes are
  // due over 34 * 1042 us, about 35.4 ms.
  auto due = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < bytes.size() && master_ >= 0;) {
    due += ByteTime;
    std::this_thread::sleep_until(due);
    const ssize_t n = ::write(master_, bytes.data() + i, 1);
    // The same byte is tried again one ByteTime later, as i has not moved.
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;
    ++i;
  }
}

}  // namespace dravo::chaos
