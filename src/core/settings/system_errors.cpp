/*
 * Turns a system error number into a text for the user. The number is looked up in a fixed table,
 * whose Czech text goes through translate, and a number not in the table falls back to the C
 * library's description.
 */
#include "core/settings/system_errors.h"

#include <cerrno>
#include <cstring>

#include "core/settings/translation.h"

namespace dravo {

namespace {
// The text must be a string literal marked with QT_TRANSLATE_NOOP in the context "SystemError",
// because it serves as the translation key. Two numbers may share a text, as ENODEV and ENXIO do,
// and then share its translation.
struct Known {
  int number;
  const char* text;
};
// The causes met at the bench: files, folders, ports.
constexpr Known kKnown[] = {
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "soubor nebo složka neexistuje")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "chybí oprávnění")},
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "operace není povolena")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "zařízení používá jiný program")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "na disku není místo")},
#ifdef EDQUOT  // not among Windows' numbers
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "překročena kvóta disku")},
#endif
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "disk je jen pro čtení")},
    {ENODEV, QT_TRANSLATE_NOOP("SystemError", "zařízení neexistuje (odpojeno?)")},
    {ENXIO, QT_TRANSLATE_NOOP("SystemError", "zařízení neexistuje (odpojeno?)")},
    {ENOTTY, QT_TRANSLATE_NOOP("SystemError", "není to sériový port")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "je to složka, ne soubor")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "část cesty není složka")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemError", "už existuje")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "chyba čtení nebo zápisu zařízení")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemError", "program má otevřeno příliš mnoho souborů")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemError", "systém má otevřeno příliš mnoho souborů")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemError", "cesta obsahuje smyčku odkazů")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "název je příliš dlouhý")},
    {EAGAIN, QT_TRANSLATE_NOOP("SystemError", "zařízení je dočasně nedostupné")},
    {ETIMEDOUT, QT_TRANSLATE_NOOP("SystemError", "vypršel časový limit")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemError", "neplatný parametr")},
};
}  // namespace

std::string systemErrorText(int errorNumber) {
  // The search is linear and the first match wins. The translated view is copied into a string
  // that the caller owns.
  for (const Known& k : kKnown)
    if (k.number == errorNumber) return std::string(translate("SystemError", k.text));
  // Reached for numbers such as EPIPE that have no entry. This text does not pass through
  // translate, so it does not follow the program's chosen language.
  return std::strerror(errorNumber);
}

}  // namespace dravo
