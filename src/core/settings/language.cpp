/*
 * One table pairs each language with its code, and parsing a code and naming a language both scan
 * it, so the two directions cannot disagree. A locale name is cut to its leading part and goes
 * through the same parser.
 */
#include "core/settings/language.h"

#include <array>

namespace dravo {

namespace {
struct Known {
  Language language;
  std::string_view code;
};
constexpr std::array<Known, 4> kLanguages = {{
    {Language::Source, "source"},
    {Language::Czech, "cs"},
    {Language::Polish, "pl"},
    {Language::English, "en"},
}};
}  // namespace

std::optional<Language> parseLanguage(std::string_view code) {
  for (const Known& k : kLanguages)
    if (k.code == code) return k.language;
  return std::nullopt;
}

std::string_view languageCode(Language language) {
  for (const Known& k : kLanguages)
    if (k.language == language) return k.code;
  return "source";
}

// Without a separator the whole name is kept, so "cs" passes as it is; "de_DE" is cut to "de",
// matches no code and gives Source.
Language languageOfLocale(std::string_view locale) {
  // "cs_CZ.UTF-8", "pl_PL", "en_GB.UTF-8@euro", "cs": the language is what comes before
  // the territory, the encoding or the modifier.
  const std::string_view name = locale.substr(0, locale.find_first_of("_.@"));
  if (name == "source") return Language::Source;
  const std::optional<Language> known = parseLanguage(name);
  return known ? *known : Language::Source;
}

PluralRule pluralRuleOf(Language language) {
  switch (language) {
    case Language::Polish: return PluralRule::Polish;
    case Language::English: return PluralRule::English;
    case Language::Source:
    case Language::Czech: return PluralRule::Czech;
  }
  // Reached only by a value outside the enumerators.
  return PluralRule::Czech;
}

}  // namespace dravo
