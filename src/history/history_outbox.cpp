#include "history/history_outbox.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "core/settings/system_errors.h"

namespace dravo {

namespace {
std::string contents(int fd) {
  std::string text;
  char chunk[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
    if (n <= 0) return text;
    text.append(chunk, static_cast<std::size_t>(n));
    at += n;
  }
}

// The file opened and held; -1 when another program holds it or it cannot be opened. A link
// is not followed: the outbox is the bench's own file.
int openHeld(const std::string& file, int flags, std::string& problem) {
  const int fd = ::open(file.c_str(), flags | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return problem = systemErrorText(errno), -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -1;
}

// FILE.PID: the outbox of a window that found FILE held.
bool besideOf(const std::string& name, const std::string& main) {
  if (name.size() <= main.size() + 1 || name.compare(0, main.size(), main) != 0 || name[main.size()] != '.')
    return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(main.size()) + 1, name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

HistoryOutbox::HistoryOutbox(const std::string& file) : mainPath_(file) {
  const std::filesystem::path main(file);
  std::error_code ec;
  std::filesystem::create_directories(main.parent_path(), ec);
  for (const std::string& candidate : {file, file + "." + std::to_string(::getpid())}) {
    if ((fd_ = openHeld(candidate, O_CREAT | O_APPEND, problem_)) < 0) continue;
    path_ = candidate;
    besideMain_ = candidate != file;
    break;
  }
  if (fd_ < 0) return;
  problem_.clear();
  ::fchmod(fd_, 0600);
  const std::string text = contents(fd_);
  // A line cut short by a crash is ended, so that the next one is not glued to it.
  if (!text.empty() && text.back() != '\n') append("\n");
  left_ = readOutbox(text);
  for (const auto& entry : std::filesystem::directory_iterator(main.parent_path(), ec))
    if (besideOf(entry.path().filename().string(), main.filename().string()) &&
        entry.path().string() != path_)
      adopt(entry.path().string());
}

HistoryOutbox::~HistoryOutbox() {
  if (fd_ < 0) return;
  struct stat st {};
  const bool emptied = ::fstat(fd_, &st) == 0 && st.st_size == 0;
  if (emptied && besideMain_) ::unlink(path_.c_str());  // the main one stays for the next start
  ::close(fd_);
}

// What a program that ended left in an outbox of its own comes into this one.
void HistoryOutbox::adopt(const std::string& file) {
  std::string problem;
  const int fd = openHeld(file, 0, problem);
  if (fd < 0) return;  // its program still runs
  for (OutboxRecord& r : readOutbox(contents(fd)))
    if (add(r)) left_.push_back(std::move(r));
  sync();
  ::unlink(file.c_str());
  ::close(fd);
}

bool HistoryOutbox::append(const std::string& line) {
  if (fd_ < 0) return false;
  for (std::size_t done = 0; done < line.size();) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool HistoryOutbox::add(const OutboxRecord& record) { return append(outboxRecordLine(record)); }

void HistoryOutbox::written(const std::string& id) { append(outboxWrittenLine(id)); }

std::string HistoryOutbox::setAside(const OutboxRecord& record) {
  const std::string refused = mainPath_ + ".refused";
  const int fd = ::open(refused.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return {};  // it stays in the outbox, for the next start
  const std::string line = outboxRecordLine(record);
  const bool kept = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  if (!kept) return {};
  written(record.id);
  return refused;
}

void HistoryOutbox::sync() {
  if (fd_ >= 0) ::fdatasync(fd_);
}

void HistoryOutbox::empty() {
  if (fd_ >= 0 && ::ftruncate(fd_, 0) == 0) ::fdatasync(fd_);
}

}  // namespace dravo
