#include "core/settings/system_errors.h"

#include <cerrno>
#include <cstring>

namespace dravo {

namespace {
struct Known {
  int number;
  const char* text;
};
// The causes met at the bench: files, folders, ports.
constexpr Known kKnown[] = {
    {ENOENT, "soubor nebo složka neexistuje"},
    {EACCES, "chybí oprávnění"},
    {EPERM, "operace není povolena"},
    {EBUSY, "zařízení používá jiný program"},
    {ENOSPC, "na disku není místo"},
    {EDQUOT, "překročena kvóta disku"},
    {EROFS, "disk je jen pro čtení"},
    {ENODEV, "zařízení neexistuje (odpojeno?)"},
    {ENXIO, "zařízení neexistuje (odpojeno?)"},
    {ENOTTY, "není to sériový port"},
    {EISDIR, "je to složka, ne soubor"},
    {ENOTDIR, "část cesty není složka"},
    {EEXIST, "už existuje"},
    {EIO, "chyba čtení nebo zápisu zařízení"},
    {EMFILE, "program má otevřeno příliš mnoho souborů"},
    {ENFILE, "systém má otevřeno příliš mnoho souborů"},
    {ELOOP, "cesta obsahuje smyčku odkazů"},
    {ENAMETOOLONG, "název je příliš dlouhý"},
    {EAGAIN, "zařízení je dočasně nedostupné"},
    {ETIMEDOUT, "vypršel časový limit"},
    {EINVAL, "neplatný parametr"},
};
}  // namespace

std::string systemErrorText(int errorNumber) {
  for (const Known& k : kKnown)
    if (k.number == errorNumber) return k.text;
  return std::strerror(errorNumber);
}

}  // namespace dravo
