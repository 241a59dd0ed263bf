#include "core/settings/plurals.h"

#include <array>

namespace dravo {

int pluralForm(PluralRule rule, long long count) {
  const long long n = count < 0 ? -count : count;
  const long long tens = n % 100, units = n % 10;
  switch (rule) {
    case PluralRule::Czech: return n == 1 ? 0 : (n >= 2 && n <= 4 ? 1 : 2);
    case PluralRule::Polish:
      return n == 1 ? 0 : (units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2);
    case PluralRule::English: return n == 1 ? 0 : 2;
  }
  return 2;
}

std::string counted(long long count, Counted what) {
  static const std::array<std::array<const char*, 3>, 4> kWords = {{
      {"rámec/s", "rámce/s", "rámců/s"},
      {"rámec", "rámce", "rámců"},
      {"záznam", "záznamy", "záznamů"},
      {"registr", "registry", "registrů"},
  }};
  return std::to_string(count) + " " +
         kWords[static_cast<std::size_t>(what)]
               [static_cast<std::size_t>(pluralForm(PluralRule::Czech, count))];
}

}  // namespace dravo
