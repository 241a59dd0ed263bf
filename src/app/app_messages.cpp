/*
 * Pairs each AppMsg key with its Czech source text and hands the pairs out as one table.
 * QT_TRANSLATE_NOOP only marks a text for Qt's extraction tools, under the context Msg, and leaves
 * it unchanged at run time, so the table itself holds untranslated text.
 */
#include "app/app_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// The source text is also the key of its translations, so rewording one here detaches them until
// they are updated. A translation has to keep the %1 placeholder.
const MessageEntry<AppMsg> kMessages[] = {
    {AppMsg::OptionSimulate,
     QT_TRANSLATE_NOOP("Msg", "Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.")},
    {AppMsg::OptionPort,
     QT_TRANSLATE_NOOP("Msg", "Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).")},
    {AppMsg::Description,
     QT_TRANSLATE_NOOP("Msg",
                       "Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.")},
    {AppMsg::SimulatorFailed,
     QT_TRANSLATE_NOOP("Msg", "pro simulovanou jednotku nelze otevřít pseudoterminál: %1")},
    {AppMsg::OptionLog, QT_TRANSLATE_NOOP("Msg", "Zaznamenává živé hodnoty od startu do souboru CSV.")},
    {AppMsg::OptionChart, QT_TRANSLATE_NOOP("Msg", "Otevře po startu okno grafu.")},
    {AppMsg::OptionPlay, QT_TRANSLATE_NOOP("Msg", "Po startu přehraje záznam jízdy (CSV) v okně grafu.")},
    {AppMsg::OptionDb,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE "
         "(heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v "
         "okně.")},
    {AppMsg::OptionHelp, QT_TRANSLATE_NOOP("Msg", "Vypíše tuto nápovědu.")},
    {AppMsg::OptionFileValue, QT_TRANSLATE_NOOP("Msg", "soubor")},
    {AppMsg::OptionLang,
     QT_TRANSLATE_NOOP(
         "Msg", "Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.")},
    {AppMsg::OptionUserFolder,
     QT_TRANSLATE_NOOP("Msg",
                       "Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI "
                       "(tak program spouští nabídka plochy).")},
};
}  // namespace

// The argument's value is ignored; its type alone picks this overload. The span points at a static
// array, so it stays valid after the call.
std::span<const MessageEntry<AppMsg>> messageTable(AppMsg) { return kMessages; }

}  // namespace dravo
