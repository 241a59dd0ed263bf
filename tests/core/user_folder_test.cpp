#include "core/settings/user_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/folders.h"

namespace dravo::testing {
namespace {

namespace fs = std::filesystem;

// A desktop start in a home folder of its own: the folder is made once, with the example, and
// after that the technician's own settings are never overwritten.
TEST(UserFolder, IsMadeOnceWithTheExampleAndThenLeftAsItIs) {
  const fs::path home = freshFolder("dravo-home");
  const UserFolder first = prepareUserFolder(home, "[Komunikace]\nPort=ttyUSB0\n");
  EXPECT_TRUE(first.error.empty()) << first.error;
  EXPECT_TRUE(first.made);
  EXPECT_EQ(first.path, home / "Dravo");
  EXPECT_EQ(contents(home / "Dravo" / "MORVIN.INI"), "[Komunikace]\nPort=ttyUSB0\n");

  std::ofstream(home / "Dravo" / "MORVIN.INI", std::ios::binary) << "[Komunikace]\nPort=ttyACM0\n";
  const UserFolder again = prepareUserFolder(home, "[Komunikace]\nPort=ttyUSB0\n");
  EXPECT_TRUE(again.error.empty());
  EXPECT_FALSE(again.made);  // said once only
  EXPECT_EQ(contents(home / "Dravo" / "MORVIN.INI"), "[Komunikace]\nPort=ttyACM0\n");
  fs::remove_all(home);
}

TEST(UserFolder, WhatCannotBeMadeIsSaid) {
  const fs::path home = freshFolder("dravo-home");
  std::ofstream(home / "Dravo") << "a file in the way";
  for (const fs::path& where : {home, home / "missing", fs::path()}) {
    const UserFolder folder = prepareUserFolder(where, "x");
    EXPECT_FALSE(folder.error.empty()) << where;
    EXPECT_FALSE(folder.made) << where;
  }
  fs::remove_all(home);
}

}  // namespace
}  // namespace dravo::testing
