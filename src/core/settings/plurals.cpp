/*
 * Picks the grammatical form for a number by the current language's rule, then joins the number to
 * that form of the word, translated on its own.
 */
#include "core/settings/plurals.h"

#include <array>

#include "core/settings/translation.h"

namespace dravo {

int pluralForm(PluralRule rule, long long count) {
  // The sign does not matter to the form: -1 counts as one.
  const long long n = count < 0 ? -count : count;
  const long long tens = n % 100, units = n % 10;
  switch (rule) {
    case PluralRule::Czech: return n == 1 ? 0 : (n >= 2 && n <= 4 ? 1 : 2);
    case PluralRule::Polish:
      // Polish goes by the last digit except in the teens: 22 is few, while 12 and 112 (tens 12)
      // are many.
      return n == 1 ? 0 : (units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1 : 2);
    // English skips the middle form, so its plural is at index 2 as well.
    case PluralRule::English: return n == 1 ? 0 : 2;
  }
  return 2;
}

std::string counted(long long count, Counted what) {
  // One, few and many: each form is translated on its own.
  static const std::array<std::array<const char*, 3>, 5> kWords = {{
      {QT_TRANSLATE_NOOP("Counted", "rámec/s"), QT_TRANSLATE_NOOP("Counted", "rámce/s"),
       QT_TRANSLATE_NOOP("Counted", "rámců/s")},
      {QT_TRANSLATE_NOOP("Counted", "rámec"), QT_TRANSLATE_NOOP("Counted", "rámce"),
       QT_TRANSLATE_NOOP("Counted", "rámců")},
      {QT_TRANSLATE_NOOP("Counted", "záznam"), QT_TRANSLATE_NOOP("Counted", "záznamy"),
       QT_TRANSLATE_NOOP("Counted", "záznamů")},
      {QT_TRANSLATE_NOOP("Counted", "registr"), QT_TRANSLATE_NOOP("Counted", "registry"),
       QT_TRANSLATE_NOOP("Counted", "registrů")},
      {QT_TRANSLATE_NOOP("Counted", "krok"), QT_TRANSLATE_NOOP("Counted", "kroky"),
       QT_TRANSLATE_NOOP("Counted", "kroků")},
  }};
  // Rows of kWords must stay in the order of Counted, and columns in that of pluralForm.
  const auto form = static_cast<std::size_t>(pluralForm(currentPluralRule(), count));
  return std::to_string(count) + " " +
         std::string(translate("Counted", kWords[static_cast<std::size_t>(what)][form]));
}

}  // namespace dravo
