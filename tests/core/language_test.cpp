/*
 * Checks how a language is chosen from a code or a locale, and how texts and counted words follow
 * the installed translator. What useTranslator sets stays in force for later calls, so the order
 * of steps in the translation test matters; its last call installs an empty translator, under
 * which the source texts come back unchanged.
 */
#include "core/settings/language.h"

#include <gtest/gtest.h>

#include "core/settings/port_messages.h"
#include "core/settings/translation.h"

namespace dravo {
namespace {

TEST(Language, IsReadFromACodeOrALocale) {
  // A code must match exactly: upper case or an added country gives no language rather than a near
  // match.
  const std::pair<const char*, std::optional<Language>> codes[] = {
      {"source", Language::Source}, {"cs", Language::Czech}, {"pl", Language::Polish},
      {"en", Language::English},    {"de", std::nullopt},    {"", std::nullopt},
      {"CS", std::nullopt},         {"cs_CZ", std::nullopt},
  };
  for (const auto& [code, language] : codes) EXPECT_EQ(parseLanguage(code), language) << code;

  // Country, encoding and modifier are ignored, and a language without a translation here falls
  // back to Source, so a locale always gives a usable result.
  const std::pair<const char*, Language> locales[] = {
      {"cs_CZ.UTF-8", Language::Czech},
      {"pl_PL", Language::Polish},
      {"en_GB.UTF-8@euro", Language::English},
      {"en", Language::English},
      {"sk_SK.UTF-8", Language::Source},
      {"C", Language::Source},
      {"C.UTF-8", Language::Source},
      {"POSIX", Language::Source},
      {"", Language::Source},
  };
  for (const auto& [locale, language] : locales) EXPECT_EQ(languageOfLocale(locale), language) << locale;
  for (Language l : {Language::Source, Language::Czech, Language::Polish, Language::English})
    EXPECT_EQ(parseLanguage(languageCode(l)), l);
}

// The translator decides every text and the plural rule; what it gave stays valid after
// another one is installed (a notice may still hold it).
TEST(Translation, TextsAndCountedWordsFollowTheTranslator) {
  // The angle brackets mark what went through the translator; messageSourceText must return its
  // text without them.
  useTranslator([](const char*, const char* text) { return std::string("<") + text + ">"; },
                PluralRule::English);
  const std::string_view before = messageText(PortMsg::Connect);
  EXPECT_EQ(before, "<Připojit>");
  EXPECT_EQ(messageSourceText(PortMsg::Connect), "Připojit");
  EXPECT_EQ(counted(3, Counted::Registers), "3 <registrů>");  // English: one and many only
  // The variable before is a view, not a copy, so the string it points to has to outlive the
  // translator that made it. The Czech rule has a separate form for 3, where English used the one
  // for many.
  useTranslator({}, PluralRule::Czech);
  EXPECT_EQ(before, "<Připojit>");
  EXPECT_EQ(messageText(PortMsg::Connect), "Připojit");
  EXPECT_EQ(counted(3, Counted::Registers), "3 registry");
}

}  // namespace
}  // namespace dravo
