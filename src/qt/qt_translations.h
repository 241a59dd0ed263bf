// The program in the technician's language: Qt's own texts (the standard buttons, the file
// dialogs, the command line's help; Debian qt6-translations-l10n) and the program's own
// catalogue (built into the program from translations/*.ts), handed to the core's translate().
// Without a catalogue the texts stay the unit's own and Qt speaks English.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "core/settings/language.h"

namespace dravo {

// Installs the language on the application, in place of one installed before; false when one
// of its catalogues is missing.
bool installLanguage(QCoreApplication& app, Language language);

// The value of "--lang X" or "--lang=X" among the arguments, before Qt parses them (the help
// that parsing prints is already in the language); nothing when not given.
std::optional<QString> languageArgument(const QStringList& arguments);

}  // namespace dravo
