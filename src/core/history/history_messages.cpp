/*
 * Holds the Czech source texts of the history's messages, each tied to its HistoryMsg key, and
 * hands them out as one table. Code elsewhere asks by key, as parseDatabaseLocation does when it
 * puts the text of NoPassword or NotPostgres into its problem string. The texts are only marked
 * for translation here, so the table itself does not depend on the chosen language.
 */
#include "core/history/history_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Each HistoryMsg has one entry, but the compiler does not check that, so a new enumerator needs
// its line here as well. An entry is known by its key, not its position: UnitsIndistinct stands
// before Down here, yet last in the enum. The Czech literal is also what the catalogues are
// searched by, in the context "Msg", so rewording one leaves its translations unmatched until they
// are updated. The %1 and %2 must keep the meanings given beside the enumerators: in BadLocation
// %1 is the value and %2 the reason, and swapping them would still compile.
const MessageEntry<HistoryMsg> kMessages[] = {
    {HistoryMsg::BadYear, QT_TRANSLATE_NOOP("Msg", "rok výroby „%1“ není rok (1900 až 2100)")},
    {HistoryMsg::BadLocation, QT_TRANSLATE_NOOP("Msg", "databáze %1 nelze použít: %2")},
    {HistoryMsg::NoPassword,
     QT_TRANSLATE_NOOP(
         "Msg", "heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass")},
    {HistoryMsg::NotPostgres,
     QT_TRANSLATE_NOOP("Msg", "adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE")},
    {HistoryMsg::CannotOpen,
     QT_TRANSLATE_NOOP("Msg", "historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.")},
    {HistoryMsg::Damaged,
     QT_TRANSLATE_NOOP("Msg", "soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie")},
    {HistoryMsg::DamagedStays,
     QT_TRANSLATE_NOOP("Msg",
                       "soubor historie %1 je poškozený a nelze ho přesunout stranou (%2): zůstává, jak je")},
    {HistoryMsg::Busy, QT_TRANSLATE_NOOP("Msg", "historii právě drží jiný program")},
    {HistoryMsg::ReadOnly, QT_TRANSLATE_NOOP("Msg", "do souboru historie ani jeho složky nelze zapisovat")},
    {HistoryMsg::IoError, QT_TRANSLATE_NOOP("Msg", "disk hlásí chybu čtení nebo zápisu")},
    {HistoryMsg::DiskFull, QT_TRANSLATE_NOOP("Msg", "disk je plný")},
    {HistoryMsg::NewerSchema,
     QT_TRANSLATE_NOOP("Msg", "historii zapsala novější verze programu (schéma %1, tento program zná %2)")},
    {HistoryMsg::NotWritten, QT_TRANSLATE_NOOP("Msg", "do historie nelze zapsat: %1")},
    {HistoryMsg::PlateKnown, QT_TRANSLATE_NOOP("Msg", "vozidlo s SPZ %1 už v historii je")},
    {HistoryMsg::PlateMissing, QT_TRANSLATE_NOOP("Msg", "SPZ vozidla chybí")},
    {HistoryMsg::NoChange, QT_TRANSLATE_NOOP("Msg", "beze změny")},
    {HistoryMsg::ChangeCount, QT_TRANSLATE_NOOP("Msg", "změněno registrů: %1")},
    {HistoryMsg::ChangeLine, QT_TRANSLATE_NOOP("Msg", "%1: %2 → %3")},
    {HistoryMsg::EventRead, QT_TRANSLATE_NOOP("Msg", "čtení z ŘJ")},
    {HistoryMsg::EventSend, QT_TRANSLATE_NOOP("Msg", "odeslání do ŘJ")},
    {HistoryMsg::EventEeprom, QT_TRANSLATE_NOOP("Msg", "RAM -> EEPROM")},
    {HistoryMsg::EventEepromToRam, QT_TRANSLATE_NOOP("Msg", "EEPROM -> RAM")},
    {HistoryMsg::EventFactoryReset, QT_TRANSLATE_NOOP("Msg", "tovární nastavení")},
    {HistoryMsg::EventDiagnostics, QT_TRANSLATE_NOOP("Msg", "diagnostika")},
    {HistoryMsg::EventClearErrors, QT_TRANSLATE_NOOP("Msg", "smazání chyb")},
    {HistoryMsg::EventService, QT_TRANSLATE_NOOP("Msg", "servisní záznam")},
    {HistoryMsg::EventReport, QT_TRANSLATE_NOOP("Msg", "servisní zpráva")},
    {HistoryMsg::EventLog, QT_TRANSLATE_NOOP("Msg", "záznam jízdy")},
    {HistoryMsg::EventNote, QT_TRANSLATE_NOOP("Msg", "poznámka")},
    {HistoryMsg::EventDrive, QT_TRANSLATE_NOOP("Msg", "vyhodnocení jízdy")},
    // The bench's history, told by the window and by dravo-cli.
    {HistoryMsg::UnitsIndistinct,
     QT_TRANSLATE_NOOP("Msg",
                       "Totéž nastavení drží ŘJ %1 vozidel: po přerušení spojení nelze poznat, která je "
                       "za kabelem. Vyberte vozidlo (nebo načtěte diagnostiku, podle níž se ŘJ příště "
                       "rozliší).")},
    {HistoryMsg::Down,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k "
         "dispozici.")},
    {HistoryMsg::Back,
     QT_TRANSLATE_NOOP("Msg", "Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.")},
    {HistoryMsg::Lost,
     QT_TRANSLATE_NOOP("Msg",
                       "Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.")},
    {HistoryMsg::KeptForLater,
     QT_TRANSLATE_NOOP("Msg",
                       "Do historie vozidel se zatím nepodařilo zapsat %1. Zůstávají uloženy ve složce data "
                       "a zapíší se při příštím spuštění programu.")},
    {HistoryMsg::RecordSetAside,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Databáze historie odmítla jeden záznam (%1). Je odložen v souboru %2; ostatní se zapisují "
         "dál.")},
    {HistoryMsg::NotAnswering,
     QT_TRANSLATE_NOOP("Msg",
                       "Databáze historie neodpovídá už %1 s. Práce s ŘJ jde dál bez ní; co čeká, se "
                       "zapíše, až odpoví.")},
};
}  // namespace

// The parameter has no name because its value is not used: its type alone picks this overload
// among the message tables. The span takes its length from the array, so an added entry is
// included without a count to update. It points into an array of static lifetime and stays valid
// for the whole run.
std::span<const MessageEntry<HistoryMsg>> messageTable(HistoryMsg) { return kMessages; }

}  // namespace dravo
