#include "history/history_outbox.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The file opened and held; -1 when another program holds it or it cannot be opened.
int openHeld(const std::string& file, int flags, std::string& problem) {
  const int fd = ::open(file.c_str(), flags | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return problem = systemErrorText(errno), -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
  ::close(fd);
  return -1;
}
}  // namespace

HistoryOutbox::HistoryOutbox(const std::string& file) {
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
  left_ = readOutbox(contents(fd_));
  const std::string prefix = main.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(main.parent_path(), ec))
    if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.path().string() != path_)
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

void HistoryOutbox::sync() {
  if (fd_ >= 0) ::fdatasync(fd_);
}

void HistoryOutbox::empty() {
  if (fd_ >= 0 && ::ftruncate(fd_, 0) == 0) ::fdatasync(fd_);
}

}  // namespace dravo
