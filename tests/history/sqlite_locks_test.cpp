// The SQLite file shared with other programs (a second window, dravo-cli in the same folder):
// touched only through SQLite, and a file another program holds is busy, not damaged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThread>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "history/history_store.h"
#include "support/folders.h"
#include "support/history_holder.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

class SqliteShared : public ::testing::Test {
 protected:
  std::string dir = freshFolder("dravo-history-shared");
  DatabaseLocation where = defaultHistory(dir + "/data");
  ~SqliteShared() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  bool anythingMovedAside() {
    for (const auto& e : fs::directory_iterator(dir + "/data"))
      if (e.path().filename().string().find("poskozeny") != std::string::npos) return true;
    return false;
  }
};

// Whether another process sees byte 0 of FILE locked (by this one).
bool lockedForOthers(const std::string& file) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(file.c_str(), O_RDWR);
    struct flock probe {};
    probe.l_type = F_WRLCK, probe.l_whence = SEEK_SET, probe.l_start = 0, probe.l_len = 1;
    const bool locked = fd >= 0 && ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::_exit(locked ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A lock this program holds on the file stands for the first connection's: opening a second
// must not drop it, as closing any descriptor of the file would.
TEST_F(SqliteShared, OpeningAnotherConnectionLeavesThisProgramsLocksAlone) {
  auto first = HistoryStore::open(where);
  ASSERT_TRUE(first.store) << first.problem;
  const int fd = ::open(where.file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  struct flock lock {};
  lock.l_type = F_RDLCK, lock.l_whence = SEEK_SET, lock.l_start = 0, lock.l_len = 1;
  ASSERT_EQ(::fcntl(fd, F_SETLK, &lock), 0);
  ASSERT_TRUE(lockedForOthers(where.file));
  auto second = HistoryStore::open(where);
  ASSERT_TRUE(second.store) << second.problem;
  EXPECT_TRUE(lockedForOthers(where.file));
  ::close(fd);
}

// Another program holding the history exclusively: opening waits, tries again for a few seconds,
// says so in the technician's words and leaves the file alone.
TEST_F(SqliteShared, AHistoryAnotherProgramHoldsIsBusyNotDamaged) {
  ASSERT_TRUE(HistoryStore::open(where).store);
  {
    HistoryHolder holder(where.file);
    ASSERT_TRUE(holder.holding());
    auto opened = HistoryStore::open(where);
    EXPECT_FALSE(opened.store);
    EXPECT_NE(opened.problem.find("historii právě drží jiný program"), std::string::npos) << opened.problem;
    EXPECT_FALSE(anythingMovedAside());
  }
  auto opened = HistoryStore::open(where);
  EXPECT_TRUE(opened.store) << opened.problem;
}

// Several programs opening one damaged file at once: the damaged original is kept aside, never
// written over, and no new history one of them began is moved aside by another.
TEST_F(SqliteShared, ADamagedFileOpenedByManyAtOnceIsKeptAsideOnce) {
  fs::create_directories(dir + "/data");
  std::ofstream(where.file, std::ios::binary) << "ORIGINAL" << std::string(4096, 'x');
  std::vector<std::unique_ptr<QThread>> benches;  // Qt's threads: Qt SQL keeps data per thread
  for (int i = 0; i < 6; ++i) benches.emplace_back(QThread::create([this] { HistoryStore::open(where); }));
  for (auto& bench : benches) bench->start();
  for (auto& bench : benches) bench->wait();
  int originals = 0;
  for (const auto& e : fs::directory_iterator(dir + "/data"))
    if (e.path().filename().string().find("poskozeny") != std::string::npos &&
        contents(e.path()).rfind("ORIGINAL", 0) == 0)
      ++originals;
  EXPECT_EQ(originals, 1);
  EXPECT_TRUE(HistoryStore::open(where).store);
}

}  // namespace
}  // namespace dravo::testing
