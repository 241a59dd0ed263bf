/*
 * Answers serial requests from one thread that, in turn, waits for bytes, moves the simulated
 * unit's clock on and writes back what the unit answers. A caller opens a pseudo-terminal or a
 * device, may put a link on it, and then calls start(). unitMutex_ keeps the thread and callers of
 * withUnit() apart, while the run, mute and silence flags are atomics. The unit outlives each
 * descriptor, so unplug() and replug() leave its registers as they were.
 */
#include "sim/pty_server.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace dravo::sim {

namespace {
using Clock = std::chrono::steady_clock;
// 10 / 9600 s is 1041.67 us, rounded up; a paced 34-byte block thus takes about 35.4 ms.
constexpr auto ByteTime = std::chrono::microseconds(1042);  // 10 bits at 9600 baud
std::int64_t sinceEpochMs(Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

void makeRaw(int fd) {
  termios t{};
  if (::tcgetattr(fd, &t) != 0) return;
  ::cfmakeraw(&t);
  ::cfsetispeed(&t, B9600);
  ::cfsetospeed(&t, B9600);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  ::tcsetattr(fd, TCSANOW, &t);
}

// An own delay of 0 counts as set: with replyDelayMs 20 and liveDelayMs 0 a live answer goes at
// once, while a kind left at -1 waits 20 ms.
int LineOptions::delayFor(AnswerKind kind) const {
  const int own = kind == AnswerKind::Live          ? liveDelayMs
                  : kind == AnswerKind::Registers   ? registersDelayMs
                  : kind == AnswerKind::Diagnostics ? diagnosticsDelayMs
                                                    : -1;
  return own >= 0 ? own : replyDelayMs;
}

PtyServer::PtyServer(Faults faults, LineOptions line, std::string eepromPath)
    : unit_(faults, std::move(eepromPath)), line_(line) {}

// The thread is joined before the descriptors close, since serve() would otherwise poll a number
// that a later open may have reused.
PtyServer::~PtyServer() {
  stop();
  if (!linkPath_.empty()) ::unlink(linkPath_.c_str());
  if (fd_ >= 0) ::close(fd_);
  if (slaveFd_ >= 0) ::close(slaveFd_);
}

std::string PtyServer::openPseudoTerminal(std::string* error) {
  int master = -1, slave = -1;
  char name[256] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    if (error) *error = std::strerror(errno);
    return {};
  }
  makeRaw(slave);
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave, F_SETFD, FD_CLOEXEC);
  fd_ = master;
  slaveFd_ = slave;
  devicePath_ = name;
  return devicePath_;
}

bool PtyServer::openDevice(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  makeRaw(fd);
  fd_ = fd;
  devicePath_ = path;
  return true;
}

void PtyServer::start() {
  if (fd_ < 0 || running_) return;
  running_ = true;
  thread_ = std::thread([this] { serve(); });
}

void PtyServer::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
}

bool PtyServer::serveThroughLink(const std::string& path, std::string* error) {
  ::unlink(path.c_str());
  if (::symlink(devicePath_.c_str(), path.c_str()) != 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  linkPath_ = path;
  return true;
}

void PtyServer::unplug() {
  stop();
  if (!linkPath_.empty()) ::unlink(linkPath_.c_str());
  if (slaveFd_ >= 0) ::close(slaveFd_);
  if (fd_ >= 0) ::close(fd_);
  // linkPath_ stays set, so replug() with an empty path can make the same link again; -1 keeps
  // start() from running on a closed line.
  slaveFd_ = fd_ = -1;
}

bool PtyServer::replug(const std::string& path, std::string* error) {
  if (fd_ >= 0) unplug();
  if (openPseudoTerminal(error).empty()) return false;
  const std::string link = path.empty() ? linkPath_ : path;
  if (!link.empty() && !serveThroughLink(link, error)) return false;
  start();
  return true;
}

void PtyServer::injectNoise(const std::vector<std::uint8_t>& bytes) {
  std::lock_guard lock(unitMutex_);
  if (fd_ >= 0) [[maybe_unused]]
    auto n = ::write(fd_, bytes.data(), bytes.size());
}

// F runs on the caller's thread under a mutex that is not recursive, so it must not call
// withUnit() or injectNoise() itself.
void PtyServer::withUnit(const std::function<void(SimulatedUnit&)>& f) {
  std::lock_guard lock(unitMutex_);
  f(unit_);
}

void PtyServer::writePaced(const std::vector<std::uint8_t>& bytes) {
  auto due = Clock::now();
  for (std::size_t i = 0; i < bytes.size();) {
    if (line_.lineSpeed) {
      // Deadlines add up from one start, so a late wake-up does not push back the bytes after it:
      // the third is due at 3126 us.
      due += ByteTime;
      std::this_thread::sleep_until(due);
    }
    const std::size_t chunk = line_.lineSpeed ? 1 : bytes.size() - i;
    const ssize_t n = ::write(fd_, bytes.data() + i, chunk);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return;
    i += static_cast<std::size_t>(n);
  }
}

void PtyServer::silenceFor(int milliseconds) { silentUntilMs_ = sinceEpochMs(Clock::now()) + milliseconds; }

void PtyServer::serve() {
  auto last = Clock::now();
  std::vector<std::uint8_t> buffer(256);
  while (running_) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, 10);
    const auto now = Clock::now();
    const int elapsed =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
    if (elapsed > 0) {
      std::lock_guard lock(unitMutex_);
      unit_.advance(elapsed);
      // Only the whole milliseconds passed on are counted off: of 10.7 ms the unit gets 10, and
      // the 0.7 counts in the next round.
      last += std::chrono::milliseconds(elapsed);
    }
    if (ready <= 0 || !(p.revents & POLLIN)) continue;
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n <= 0) continue;
    std::vector<std::uint8_t> answer;
    AnswerKind kind;
    {
      // The kind is read under the same lock as the answer, so the two belong together. If one
      // read holds several requests, the last answer's kind sets a single delay for them all.
      std::lock_guard lock(unitMutex_);
      answer = unit_.receive({buffer.begin(), buffer.begin() + n});
      kind = unit_.lastAnswerKind();
    }
    if (answer.empty() || muted_ || sinceEpochMs(Clock::now()) < silentUntilMs_) continue;
    // The request took its time on the line before the unit could answer.
    if (line_.lineSpeed) std::this_thread::sleep_for(ByteTime * 3);
    const int delay = line_.delayFor(kind);
    if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    writePaced(answer);
  }
}

}  // namespace dravo::sim
