// Qt's own texts in the program's language: the standard buttons ("Ano", "Ne"), the file
// dialogs, the command line's help. From Qt's translations (Debian qt6-translations-l10n);
// without them Qt speaks English and the program's own texts are unchanged.
#pragma once

#include <QCoreApplication>

namespace dravo {

bool installQtTranslations(QCoreApplication& app);  // true: found and installed

}  // namespace dravo
