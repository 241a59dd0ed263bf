// The languages the program speaks: the unit's own texts as they were written (a mix of Czech
// and Polish), Czech throughout, Polish throughout, and English.
#pragma once

#include <optional>
#include <string_view>

#include "core/settings/plurals.h"

namespace dravo {

enum class Language { Source, Czech, Polish, English };

// "source", "cs", "pl" or "en"; nothing for anything else.
std::optional<Language> parseLanguage(std::string_view code);
std::string_view languageCode(Language language);
// The language of a locale name such as LANG's "pl_PL.UTF-8"; the unit's own texts for "C",
// "POSIX", nothing, or a language the program does not speak.
Language languageOfLocale(std::string_view locale);
// The plural rule of the language's counted words (the unit's own texts count in Czech).
PluralRule pluralRuleOf(Language language);

}  // namespace dravo
