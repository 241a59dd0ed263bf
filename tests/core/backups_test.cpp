// Restore points: a new block is kept, the same block again is not, a second within the same
// second gets a count, and no more than 500 are kept, the oldest going first.
#include "core/configfiles/backups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/configfiles/config_file.h"
#include "support/folders.h"

namespace dravo {
namespace {

namespace fs = std::filesystem;

std::array<std::uint8_t, BlockLength> image(std::uint8_t value) {
  std::array<std::uint8_t, BlockLength> b{};
  b.fill(value);
  b[0] = 0x01;
  b[BlockLength - 1] = 0x03;
  return b;
}

// The fake clock: one second a call from 2026-12-15 10:00:00.
std::string stamp(int second) {
  char text[32];
  std::snprintf(text, sizeof text, "2026-12-15_%02d-%02d-%02d", 10 + second / 3600, second / 60 % 60,
                second % 60);
  return text;
}

class Backups : public ::testing::Test {
 protected:
  fs::path dir = testing::freshFolder("dravo-backups");
  BackupFolder folder{(dir / "data" / "zaloha").string()};
  ~Backups() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

TEST_F(Backups, KeepsWhatDiffersFromTheNewestOnly) {
  auto first = folder.keep(image(5), stamp(0));
  ASSERT_EQ(first.result, BackupFolder::Result::Kept) << first.error;
  EXPECT_EQ(fs::path(first.path).filename(), "2026-12-15_10-00-00.cfg");
  EXPECT_EQ(loadConfigFile(first.path).block, image(5));  // an ordinary *.cfg
  EXPECT_EQ(folder.keep(image(5), stamp(1)).result, BackupFolder::Result::SameAsNewest);
  EXPECT_EQ(folder.keep(image(6), stamp(2)).result, BackupFolder::Result::Kept);
  EXPECT_EQ(folder.keep(image(5), stamp(3)).result, BackupFolder::Result::Kept);  // back to an older one
  const auto second = folder.keep(image(7), stamp(3));                            // within the same second
  EXPECT_EQ(fs::path(second.path).filename(), "2026-12-15_10-00-03_2.cfg");
  EXPECT_EQ(folder.keep(image(7), stamp(4)).result, BackupFolder::Result::SameAsNewest);
  EXPECT_EQ(folder.backups().size(), 4u);
}

TEST_F(Backups, AtMost500AreKeptTheOldestGoingFirst) {
  for (int i = 0; i < 503; ++i)
    ASSERT_EQ(folder.keep(image(static_cast<std::uint8_t>(i % 2)), stamp(i)).result,
              BackupFolder::Result::Kept);
  // The technician's own files stay, however much their names look like a stamp; they sort
  // before every backup, so a count that took them in would remove them first.
  const char* const own[] = {"golf.cfg",
                             "2019-06-30_Octavia-Novak.cfg",
                             "2023-11-05_golf-final-OK.cfg",
                             "2020-01-01_00-00-00_x.cfg",
                             "2020-01-01_00-00-00_0.cfg",
                             "2020-01-01_00-00-00.cfg.txt",
                             "2020-01-01 00-00-00.cfg"};
  for (const char* name : own) std::ofstream(dir / "data" / "zaloha" / name) << "not a backup";
  folder.keep(image(9), stamp(503));
  const auto names = folder.backups();
  ASSERT_EQ(names.size(), 500u);
  EXPECT_EQ(names.front(), stamp(4) + ".cfg");
  EXPECT_EQ(names.back(), stamp(503) + ".cfg");
  for (const char* name : own) EXPECT_TRUE(fs::exists(dir / "data" / "zaloha" / name)) << name;
}

TEST_F(Backups, AFolderThatCannotBeMadeIsAFailureNotAStop) {
  std::ofstream(dir / "data") << "a file where the folder should be";
  const auto outcome = folder.keep(image(5), stamp(0));
  EXPECT_EQ(outcome.result, BackupFolder::Result::Failed);
  EXPECT_FALSE(outcome.error.empty());
}

}  // namespace
}  // namespace dravo
