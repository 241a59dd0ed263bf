/*
 * Holds the Czech source texts of the serial port messages and hands them out as a table, in which
 * each entry pairs a PortMsg value with its text. The Czech text is also the key under which a
 * translation is looked up, so rewording one here parts it from its catalogue entry until the
 * catalogues follow.
 */
#include "core/settings/port_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Entries stand in the enum's order, one for each value. %1 and %2 mark where the arguments go, as
// noted beside the enum's values.
const MessageEntry<PortMsg> kMessages[] = {
    {PortMsg::CannotOpen, QT_TRANSLATE_NOOP("Msg", "Sériový port %1 nelze otevřít: %2")},
    {PortMsg::DialoutHint,
     QT_TRANSLATE_NOOP("Msg",
                       "Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, "
                       "pak se znovu přihlásit.")},
    {PortMsg::CauseNoSuchDevice, QT_TRANSLATE_NOOP("Msg", "zařízení neexistuje (je převodník připojen?)")},
    {PortMsg::CausePermissionDenied, QT_TRANSLATE_NOOP("Msg", "přístup odepřen")},
    {PortMsg::CauseBusy, QT_TRANSLATE_NOOP("Msg", "port používá jiný program")},
    {PortMsg::CauseNotASerialPort, QT_TRANSLATE_NOOP("Msg", "není to sériový port")},
    {PortMsg::DialogTitle, QT_TRANSLATE_NOOP("Msg", "Sériový port")},
    {PortMsg::ColumnDevice, QT_TRANSLATE_NOOP("Msg", "Zařízení")},
    {PortMsg::ColumnDescription, QT_TRANSLATE_NOOP("Msg", "Popis")},
    {PortMsg::ColumnManufacturer, QT_TRANSLATE_NOOP("Msg", "Výrobce")},
    {PortMsg::ColumnSerial, QT_TRANSLATE_NOOP("Msg", "Sériové číslo")},
    {PortMsg::Typed, QT_TRANSLATE_NOOP("Msg", "Port (COMn, ttyUSB0 nebo cesta):")},
    {PortMsg::FindUnit, QT_TRANSLATE_NOOP("Msg", "Najít jednotku")},
    {PortMsg::FindTrying, QT_TRANSLATE_NOOP("Msg", "Zkouším %1…")},
    {PortMsg::FindFound, QT_TRANSLATE_NOOP("Msg", "ŘJ odpověděla na %1.")},
    {PortMsg::FindNothing, QT_TRANSLATE_NOOP("Msg", "Na žádném jiném portu ŘJ neodpověděla; zůstává %1.")},
    {PortMsg::Connect, QT_TRANSLATE_NOOP("Msg", "Připojit")},
    {PortMsg::Cancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {PortMsg::InUse, QT_TRANSLATE_NOOP("Msg", "%1 (používá se)")},
};
}  // namespace

// The argument's value is ignored; its type alone picks this overload. The span stays valid
// because the array is static.
std::span<const MessageEntry<PortMsg>> messageTable(PortMsg) { return kMessages; }

}  // namespace dravo
