/*
 * Pairs each LogMsg with its Czech source text and hands the table out as a span through
 * messageTable.
 */
#include "core/live/log_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// QT_TRANSLATE_NOOP leaves the string as it is and only marks it for the catalogues. ColumnCount
// and LineTooLong also carry a %1. The lower-case entries are fragments without a full stop, a
// form that fits the brackets around %3 in PlaybackDamaged.
const MessageEntry<LogMsg> kMessages[] = {
    {LogMsg::PlaybackDamaged,
     QT_TRANSLATE_NOOP("Msg", "Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.")},
    {LogMsg::ColumnCount, QT_TRANSLATE_NOOP("Msg", "řádek nemá %1 sloupců")},
    {LogMsg::TimeBack, QT_TRANSLATE_NOOP("Msg", "čas v ms chybí nebo jde zpět")},
    {LogMsg::WallClock, QT_TRANSLATE_NOOP("Msg", "čas není podle ISO 8601")},
    {LogMsg::Reading, QT_TRANSLATE_NOOP("Msg", "hodnota mimo 0..255")},
    {LogMsg::Volts, QT_TRANSLATE_NOOP("Msg", "napětí neodpovídá hodnotě")},
    {LogMsg::Region, QT_TRANSLATE_NOOP("Msg", "neznámá oblast zatížení")},
    {LogMsg::EmulationCode, QT_TRANSLATE_NOOP("Msg", "kód emulace mimo 0..127")},
    {LogMsg::Shown, QT_TRANSLATE_NOOP("Msg", "sloupec shown není 0 ani 1")},
    {LogMsg::Mark, QT_TRANSLATE_NOOP("Msg", "značku nelze přečíst")},
    {LogMsg::Image, QT_TRANSLATE_NOOP("Msg", "obraz registrů nelze přečíst")},
    {LogMsg::NoColumns, QT_TRANSLATE_NOOP("Msg", "chybí řádek se jmény sloupců")},
    {LogMsg::LineTooLong, QT_TRANSLATE_NOOP("Msg", "řádek je delší než %1 znaků")},
};
}  // namespace

// The argument is not read: its type alone picks this overload.
std::span<const MessageEntry<LogMsg>> messageTable(LogMsg) { return kMessages; }

}  // namespace dravo
