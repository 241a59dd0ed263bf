/*
 * Configuration files are saved, loaded and listed in a real folder on disk, and damage, odd file
 * types, permissions and failed writes are tried on them. Saving and checking a folder report by
 * text, where an empty string means success; loading returns a status with the block. Each test
 * works in a fresh folder from the fixture, which is removed afterwards. Where root's rights would
 * hide a refusal, the call runs in a forked child that gives them up and answers through its exit
 * code.
 */
#include "core/configfiles/config_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>

#include "support/folders.h"

namespace dravo {
namespace {

namespace fs = std::filesystem;

class ConfigFile : public ::testing::Test {
 protected:
  // googletest builds a new fixture object for each test, so this initializer runs each time and
  // no test sees another's files.
  fs::path dir = testing::freshFolder("dravo-cfg");
  void TearDown() override {
    // Some tests take write access away from the folder, and its entries could not be deleted
    // until it is given back. TearDown also runs after a failed ASSERT, so the clean-up does not
    // depend on the test reaching its end.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // Writes raw bytes without going through saveConfigFile, which is how malformed files are made.
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // next call reads them.
  void writeBytes(const fs::path& p, std::vector<std::uint8_t> bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(ConfigFile, RoundTripAndLongerFiles) {
  RegisterBlock image;
  image[4] = 0x5A;
  image[16] = 0xA5;
  image[20] = 0x3C;
  const auto path = (dir / "a.cfg").string();
  EXPECT_EQ(saveConfigFile(path, image.bytes()), "");
  EXPECT_EQ(fs::file_size(path), 34u);
  auto loaded = loadConfigFile(path);
  ASSERT_EQ(loaded.status, ConfigLoadStatus::Loaded);
  EXPECT_TRUE(std::equal(loaded.block.begin(), loaded.block.end(), image.bytes().begin()));

  // A file may be longer than the block: the first and the 34th byte are right, and the six bytes
  // after them do not matter.
  std::vector<std::uint8_t> longer(40, 0xEE);
  longer[0] = 0x01;
  longer[33] = 0x03;
  writeBytes(dir / "long.cfg", longer);
  EXPECT_EQ(loadConfigFile((dir / "long.cfg").string()).status, ConfigLoadStatus::Loaded);
}

TEST_F(ConfigFile, DamagedShortAndMissingFiles) {
  // One end byte is wrong at a time, so each check has to catch its own file: first.cfg has a bad
  // start and a good end, last.cfg the reverse.
  std::vector<std::uint8_t> bad(34, 0);
  bad[0] = 0x02;
  bad[33] = 0x03;
  writeBytes(dir / "first.cfg", bad);
  bad[0] = 0x01;
  bad[33] = 0x04;
  writeBytes(dir / "last.cfg", bad);
  // Both end bytes are right here, and only the length of two bytes gives it away.
  writeBytes(dir / "short.cfg", {0x01, 0x03});
  EXPECT_EQ(loadConfigFile((dir / "first.cfg").string()).status, ConfigLoadStatus::Damaged);
  EXPECT_EQ(loadConfigFile((dir / "last.cfg").string()).status, ConfigLoadStatus::Damaged);
  EXPECT_EQ(loadConfigFile((dir / "short.cfg").string()).status, ConfigLoadStatus::Damaged);
  const auto missing = loadConfigFile((dir / "none.cfg").string());
  EXPECT_EQ(missing.status, ConfigLoadStatus::CannotOpen);
  EXPECT_FALSE(missing.reason.empty());
  EXPECT_EQ(loadConfigFile(dir.string()).status, ConfigLoadStatus::NotRegular);  // a folder
}

// A FIFO named like a configuration file would hold a blocking read for ever: it is refused
// before it is opened, and so is a device.
TEST_F(ConfigFile, WhatIsNotARegularFileIsRefusedAtOnce) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps no FIFOs or devices among the files";
#else
  const auto fifo = (dir / "x.cfg").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(loadConfigFile(fifo).status, ConfigLoadStatus::NotRegular);
  EXPECT_EQ(loadConfigFile("/dev/null").status, ConfigLoadStatus::NotRegular);
  RegisterBlock image;
  // Opening a FIFO to write can block as well when nobody reads it, so saving has to refuse it
  // too.
  EXPECT_NE(saveConfigFile(fifo, image.bytes()), "");  // nor written over
#endif
}

TEST_F(ConfigFile, SavingKeepsPermissionsWritesThroughLinksAndRefusesReadOnlyFiles) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows has no POSIX modes, and symbolic links need a privilege there";
#endif
  RegisterBlock image;
  image[5] = 0x55;
  const auto shared = (dir / "shared.cfg").string();
  ASSERT_EQ(saveConfigFile(shared, image.bytes()), "");
  // Group write is a bit the usual umask takes away, so finding it after the next save shows that
  // the mode was carried over and not set anew.
  fs::permissions(shared, fs::perms(0664));
  image[5] = 0x56;
  ASSERT_EQ(saveConfigFile(shared, image.bytes()), "");
  EXPECT_EQ(fs::status(shared).permissions(), fs::perms(0664));
  EXPECT_EQ(loadConfigFile(shared).block[5], 0x56);

  const auto link = (dir / "link.cfg").string();
  // The target is relative and is resolved from the link's own folder, not from the working
  // directory.
  fs::create_symlink("shared.cfg", link);
  image[5] = 0x57;
  ASSERT_EQ(saveConfigFile(link, image.bytes()), "");
  EXPECT_TRUE(fs::is_symlink(link));                 // still a link
  EXPECT_EQ(loadConfigFile(shared).block[5], 0x57);  // and its target has the new bytes

  fs::permissions(shared, fs::perms(0444));
  image[5] = 0x58;
  // The refusal has to come from looking at the file's mode: the folder is writable, so replacing
  // the file would otherwise succeed.
  const std::string refused = saveConfigFile(shared, image.bytes());
  EXPECT_NE(refused.find("jen pro čtení"), std::string::npos) << refused;  // even for root
  EXPECT_EQ(loadConfigFile(shared).block[5], 0x57);
  EXPECT_EQ(fs::status(shared).permissions(), fs::perms(0444));
  // The two entries are shared.cfg and its link; a temporary file left by any of the saves would
  // make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);  // no leftovers
}

// The data folder is checked without throwing: whatever stands there, start-up goes on with a
// reason to show.
TEST_F(ConfigFile, TheDataFolderIsCheckedWithoutThrowing) {
  EXPECT_EQ(ensureDataFolder((dir / "new").string()), "");
  EXPECT_TRUE(fs::is_directory(dir / "new"));
  EXPECT_EQ(ensureDataFolder((dir / "new").string()), "");  // there already
  // A plain file already has the name, so no folder can be made there.
  std::ofstream(dir / "file") << "x";
  EXPECT_NE(ensureDataFolder((dir / "file").string()), "");
#ifdef _WIN32
  GTEST_SKIP() << "the rest needs symbolic links, POSIX modes and a second user";
#else
  fs::create_symlink("loop", dir / "loop");            // a link to itself
  // Following the link never ends, and the system reports an error for it. This has to come back
  // as text, and the listing below as an empty list.
  EXPECT_NE(ensureDataFolder((dir / "loop").string()), "");
  EXPECT_TRUE(listConfigFiles((dir / "loop").string()).empty());
  fs::create_directory(dir / "closed");
  fs::create_symlink("closed", dir / "into-closed");
  // Without the execute bit a folder cannot be entered, so nothing inside it can be looked up,
  // although its names may be read.
  fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_write);  // no entering
  // Root enters any folder: tried by an unprivileged child instead.
  fs::permissions(dir, fs::perms(0755));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group is changed before the user, because after setuid the process no longer has the
    // right to change its group. Exit code 2 sets a failed switch apart from a wrong answer, which
    // gives 1. _exit leaves without running the test program's own clean-up a second time in the
    // child.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    const bool refused = !ensureDataFolder((dir / "into-closed").string()).empty();
    const bool listed = listConfigFiles((dir / "into-closed").string()).empty();
    ::_exit(refused && listed ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Fails if the child was ended by a signal, in which case there is no exit code to read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Opened again so that TearDown can remove it.
  fs::permissions(dir / "closed", fs::perms::owner_all);
#endif
}

TEST_F(ConfigFile, TheListTakesAnyCaseAndNamesFromAnOldWindowsPc) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows keeps names in UTF-16: one from an old PC is never its code page's bytes";
#endif
  RegisterBlock image;
  const std::string cp1250 = "\x8Akoda-\xE8ist\xE1.cfg";  // "Škoda-čistá.cfg" in Windows-1250
  for (const std::string& name : {std::string("b.CFG"), std::string("a.cfg"), cp1250, std::string("c.txt")})
    ASSERT_EQ(saveConfigFile((dir / name).string(), image.bytes()), "");
  // A folder with the right ending must not be listed, nor may c.txt, which leaves three of the
  // five entries.
  fs::create_directory(dir / "folder.cfg");
  const auto files = listConfigFiles(dir.string());
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].shownName, "a.cfg");
  EXPECT_EQ(files[1].shownName, "b.CFG");
  EXPECT_EQ(files[2].shownName, "Škoda-čistá.cfg");
  // The shown name is converted to UTF-8, but the path keeps the bytes found on disk, as the file
  // can be opened by those alone.
  EXPECT_EQ(files[2].path, (dir / cp1250).string());
  EXPECT_EQ(loadConfigFile(files[2].path).status, ConfigLoadStatus::Loaded);
}

// A name typed here (UTF-8) is the name on disk, in the list and when opened: on Windows too,
// where the standard library takes a plain string for another code page.
TEST_F(ConfigFile, ACzechNameIsTheOneOnDiskListedAndOpened) {
  RegisterBlock image;
  const std::string name = "Škoda-čistá.cfg";
  ASSERT_EQ(saveConfigFile(dir.string() + "/" + name, image.bytes()), "");
  EXPECT_TRUE(fs::exists(dir / fs::path(u8"Škoda-čistá.cfg")));
  const auto files = listConfigFiles(dir.string());
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].shownName, name);
  EXPECT_EQ(loadConfigFile(files[0].path).status, ConfigLoadStatus::Loaded);
}

TEST_F(ConfigFile, AFailedSaveKeepsTheOldFile) {
  const auto path = (dir / "keep.cfg").string();
  RegisterBlock image;
  image[1] = 0x11;
  ASSERT_EQ(saveConfigFile(path, image.bytes()), "");
#ifdef _WIN32
  GTEST_SKIP() << "a folder's POSIX modes and a second user are needed to make the save fail";
#else
  // Everyone may read and enter the folder but no one may write, so no new file can be created
  // next to the old one.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  image[1] = 0x22;
  // Root writes into any folder: the save is tried by an unprivileged child instead.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The exit code is turned round here: the child gives 0 when the save reports an error and 1
  // when it claims success.
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ::_exit(saveConfigFile(path, image.bytes()).empty() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save must report its failure";
  // The old byte 0x11 is still there, so the attempt with 0x22 did not touch the file.
  EXPECT_EQ(loadConfigFile(path).block[1], 0x11);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
#endif
}

TEST_F(ConfigFile, AFailedRenameLeavesNoTemporaryFile) {
  RegisterBlock image;
  // A file cannot be renamed over a folder, so the save fails at its last step, when the new bytes
  // may already be in a temporary file.
  fs::create_directory(dir / "taken.cfg");  // a folder where the file should go
  EXPECT_NE(saveConfigFile((dir / "taken.cfg").string(), image.bytes()), "");
  EXPECT_TRUE(fs::is_directory(dir / "taken.cfg"));
  // The folder itself is the one entry expected.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
  // The parent folder does not exist, and saving reports this instead of creating it.
  EXPECT_NE(saveConfigFile((dir / "missing" / "x.cfg").string(), image.bytes()), "");
}

}  // namespace
}  // namespace dravo
