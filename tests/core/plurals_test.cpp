/*
 * Checks which of three word forms goes with a count, and the short Czech texts built on that
 * choice. pluralForm returns an index, and counted puts the number in front of the word that index
 * selects. The last test checks Czech wording for system error numbers, with strerror's text for a
 * number outside its table.
 */
#include "core/settings/plurals.h"

#include <gtest/gtest.h>

namespace dravo {
namespace {

// Czech looks at the whole number, Polish at its ending: 22 gives Polish form 1, but 12 and 112
// end in a teen and give 2. English has no middle form and goes from 0 straight to 2. The sign is
// ignored, so -2 counts as 2.
TEST(Plurals, EachLanguageChoosesItsFormByItsRule) {
  struct Case {
    long long count;
    int czech, polish, english;
  };
  const Case cases[] = {
      {0, 2, 2, 2},   {1, 0, 0, 0},   {2, 1, 1, 2},   {4, 1, 1, 2},  {5, 2, 2, 2},  {11, 2, 2, 2},
      {12, 2, 2, 2},  {14, 2, 2, 2},  {21, 2, 2, 2},  {22, 2, 1, 2}, {24, 2, 1, 2}, {25, 2, 2, 2},
      {101, 2, 2, 2}, {112, 2, 2, 2}, {122, 2, 1, 2}, {-2, 1, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pluralForm(PluralRule::Czech, c.count), c.czech) << c.count;
    EXPECT_EQ(pluralForm(PluralRule::Polish, c.count), c.polish) << c.count;
    EXPECT_EQ(pluralForm(PluralRule::English, c.count), c.english) << c.count;
  }
}

TEST(Plurals, CountedWordsReadAsCzech) {
  EXPECT_EQ(counted(1, Counted::FramesPerSecond), "1 rámec/s");
  EXPECT_EQ(counted(2, Counted::FramesPerSecond), "2 rámce/s");
  EXPECT_EQ(counted(4, Counted::FramesPerSecond), "4 rámce/s");
  EXPECT_EQ(counted(5, Counted::FramesPerSecond), "5 rámců/s");
  EXPECT_EQ(counted(0, Counted::Records), "0 záznamů");
  EXPECT_EQ(counted(3, Counted::Registers), "3 registry");
}

}  // namespace
}  // namespace dravo

#include <cerrno>
#include <cstring>

#include "core/settings/system_errors.h"

namespace dravo {
namespace {

// The causes a technician meets read as Czech; an unusual one keeps the system's own text.
TEST(SystemErrors, TheCausesMetAtTheBenchHaveCzechTexts) {
  const std::pair<int, const char*> cases[] = {
      {ENOENT, "soubor nebo složka neexistuje"}, {EACCES, "chybí oprávnění"},
      {EBUSY, "zařízení používá jiný program"},  {ENOSPC, "na disku není místo"},
      {EROFS, "disk je jen pro čtení"},          {ENODEV, "zařízení neexistuje (odpojeno?)"},
      {ENOTTY, "není to sériový port"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(systemErrorText(number), text) << number;
  EXPECT_EQ(systemErrorText(EXDEV), std::strerror(EXDEV));
}

}  // namespace
}  // namespace dravo
