/*
 * Holds the report's Czech texts, each paired with its ReportMsg, and hands the table out as a
 * span for lookup.
 */
#include "core/diagnostics/report_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// QT_TRANSLATE_NOOP only marks a text for Qt's translation tools and leaves it unchanged. The text
// is also the key in the catalogues, so rewording one here parts it from its translations.
const MessageEntry<ReportMsg> kMessages[] = {
    {ReportMsg::Title, QT_TRANSLATE_NOOP("Msg", "Servisní zpráva – řídicí jednotka LPG")},
    {ReportMsg::Date, QT_TRANSLATE_NOOP("Msg", "Datum")},
    {ReportMsg::Diagnostics, QT_TRANSLATE_NOOP("Msg", "Diagnostika jednotky")},
    {ReportMsg::Errors, QT_TRANSLATE_NOOP("Msg", "Počty chyb podle oblasti zatížení")},
    {ReportMsg::Registers, QT_TRANSLATE_NOOP("Msg", "Nastavení jednotky (obraz registrů)")},
    {ReportMsg::Workshop, QT_TRANSLATE_NOOP("Msg", "Dílna")},
    {ReportMsg::Vehicle, QT_TRANSLATE_NOOP("Msg", "Vozidlo a zákazník")},
    {ReportMsg::VehicleFields, QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Vozidlo|Zákazník|Telefon")},
    {ReportMsg::Changes, QT_TRANSLATE_NOOP("Msg", "Změny nastavení při této návštěvě")},
    {ReportMsg::NoChanges, QT_TRANSLATE_NOOP("Msg", "Nastavení se při této návštěvě neměnilo.")},
    {ReportMsg::Technician, QT_TRANSLATE_NOOP("Msg", "Technik: %1")},
    {ReportMsg::Signature, QT_TRANSLATE_NOOP("Msg", "Podpis technika: ________________________")},
};
}  // namespace

// The parameter has no name because only its type matters: it picks this table among overloads.
std::span<const MessageEntry<ReportMsg>> messageTable(ReportMsg) { return kMessages; }

}  // namespace dravo
