// Every text the program shows passes through translate(context, text): the source text is
// the key, the installed translator (Qt's catalogues, installed by the Qt layer) gives it in the
// chosen language. The core has no Qt, so texts kept in tables are marked for Qt's lupdate with
// QT_TRANSLATE_NOOP(context, text), which leaves the text as it is.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/settings/plurals.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace dravo {

// The text in the chosen language, or the text itself when it has no translation. What it
// returns stays valid for the life of the program. Safe from any thread.
std::string_view translate(const char* context, const char* text);

using Translator = std::function<std::string(const char* context, const char* text)>;
// The translator and the plural rule of the language it speaks; an empty translator gives
// every text as it is.
void useTranslator(Translator translator, PluralRule plurals);
PluralRule currentPluralRule();

}  // namespace dravo
