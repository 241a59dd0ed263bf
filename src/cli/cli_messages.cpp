/*
 * Keeps the source texts of dravo-cli's messages, one row for a CliMsg key and its literal, and
 * hands them out as a read-only span. A command passes a key and the values for its placeholders
 * to message(), and messageTable(CliMsg) is the overload that ties this key type to these rows.
 * Nothing is translated or formatted here: QT_TRANSLATE_NOOP only marks a literal so that Qt's
 * tools collect it under the context "Msg", and leaves the text itself unchanged. The table is
 * constant, so calls may come in whatever order; the stream and the exit code are the caller's
 * choice.
 */
#include "cli/cli_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Rows do not follow the enum's order: ReadBackNotKept stands before OtherUnit here but near the
// end of CliMsg, so a row's index must not be taken for its key. Values fill the placeholders in
// order: VehicleAction with "edit" begins neznámá akce „edit“. RegisterBlock and DiagnosticBlock
// are fragments that CliLink puts into %1 of NoAnswer or NoAgreement, so their wording must fit
// both sentences. Adjacent literals join without a break, hence the explicit \n and six spaces
// inside HelpWrite and HelpReset. Help repeats the numbers of Exit, and two help texts name
// CliLink's default backupFolder; they change together.
const MessageEntry<CliMsg> kMessages[] = {
    {CliMsg::Help,
     QT_TRANSLATE_NOOP(
         "Msg",
         "dravo-cli: řídicí jednotka LPG bez okna.\n\n"
         "Použití: dravo-cli PŘÍKAZ [VOLBY]   (dravo-cli PŘÍKAZ --help: volby příkazu)\n\n"
         "Příkazy:\n%1\n"
         "Port: --port, jinak MORVIN.INI v pracovní složce, jinak COM2 (/dev/ttyS1).\n"
         "Návratový kód: 0 hotovo, 1 ŘJ neodpověděla nebo kontrola selhala (diff: obrazy se liší),\n"
         "2 chybné použití nebo soubor, 3 port nelze otevřít.\n")},
    {CliMsg::HelpPorts, QT_TRANSLATE_NOOP("Msg", "sériové porty počítače s popisem a USB identifikací")},
    {CliMsg::HelpRead,
     QT_TRANSLATE_NOOP("Msg", "načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text")},
    {CliMsg::HelpWrite,
     QT_TRANSLATE_NOOP(
         "Msg",
         "odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ\n"
         "      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)")},
    {CliMsg::HelpDiag,
     QT_TRANSLATE_NOOP("Msg", "diagnostický blok jako na stránce diagnostiky; --json pro stroje")},
    {CliMsg::HelpLive,
     QT_TRANSLATE_NOOP("Msg", "živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy")},
    {CliMsg::HelpShow, QT_TRANSLATE_NOOP("Msg", "obraz registrů ze *.cfg jako text")},
    {CliMsg::HelpDiff,
     QT_TRANSLATE_NOOP("Msg",
                       "porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0")},
    {CliMsg::HelpReset,
     QT_TRANSLATE_NOOP("Msg",
                       "tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha\n"
                       "      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)")},
    {CliMsg::HelpClearErrors,
     QT_TRANSLATE_NOOP("Msg", "smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky")},
    {CliMsg::HelpVehicle,
     QT_TRANSLATE_NOOP(
         "Msg",
         "vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, "
         "forget smaže jméno a telefon zákazníka (technická historie zůstane)")},
    {CliMsg::HelpHistory,
     QT_TRANSLATE_NOOP(
         "Msg", "události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)")},
    {CliMsg::VehicleAction, QT_TRANSLATE_NOOP("Msg", "neznámá akce „%1“: add, list, show nebo forget")},
    {CliMsg::NoVehicle, QT_TRANSLATE_NOOP("Msg", "vozidlo s SPZ %1 v historii není")},
    {CliMsg::UsageLine, QT_TRANSLATE_NOOP("Msg", "Použití: dravo-cli %1")},
    {CliMsg::UnknownCommand,
     QT_TRANSLATE_NOOP("Msg", "neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)")},
    {CliMsg::UnknownOption, QT_TRANSLATE_NOOP("Msg", "%1: neznámá volba „%2“")},
    {CliMsg::MissingValue, QT_TRANSLATE_NOOP("Msg", "volba %1 potřebuje hodnotu")},
    {CliMsg::FileCount, QT_TRANSLATE_NOOP("Msg", "%1 potřebuje souborů: %2")},
    {CliMsg::BadSeconds, QT_TRANSLATE_NOOP("Msg", "--seconds „%1“ není celé číslo 1 až 86400")},
    {CliMsg::RegisterBlock, QT_TRANSLATE_NOOP("Msg", "čtení registrů")},
    {CliMsg::DiagnosticBlock, QT_TRANSLATE_NOOP("Msg", "čtení diagnostiky")},
    {CliMsg::NoAnswer, QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na %1")},
    {CliMsg::NoAgreement, QT_TRANSLATE_NOOP("Msg", "dvě čtení se neshodla (%1): spojení je rušené")},
    {CliMsg::Stuck, QT_TRANSLATE_NOOP("Msg", "ŘJ nedokončila výměnu včas")},
    {CliMsg::DamagedFile,
     QT_TRANSLATE_NOOP("Msg", "%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)")},
    {CliMsg::VerifyFailed, QT_TRANSLATE_NOOP("Msg", "ŘJ nedrží všechny odeslané hodnoty (%1)")},
    {CliMsg::ResetNeedsYes,
     QT_TRANSLATE_NOOP("Msg", "tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes")},
    {CliMsg::NoFrames, QT_TRANSLATE_NOOP("Msg", "ŘJ neposlala žádné živé hodnoty")},
    {CliMsg::ErrorsLeft, QT_TRANSLATE_NOOP("Msg", "počty chyb po smazání nejsou nulové")},
    {CliMsg::NoPorts, QT_TRANSLATE_NOOP("Msg", "počítač nemá žádný sériový port")},
    {CliMsg::NoRestorePoint,
     QT_TRANSLATE_NOOP(
         "Msg", "nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní")},
    {CliMsg::WithoutRestorePoint,
     QT_TRANSLATE_NOOP("Msg",
                       "nastavení ŘJ se před změnou neuložilo jako záloha (%1); pokračuje se bez ní "
                       "(--no-backup)")},
    {CliMsg::ReadBackNotKept,
     QT_TRANSLATE_NOOP("Msg",
                       "nastavení ŘJ po změně se neuložilo jako záloha (%1); změna v ŘJ je provedena")},
    {CliMsg::SentNotCopied,
     QT_TRANSLATE_NOOP("Msg",
                       "obraz je odeslán do RAM ŘJ a ověřen, do EEPROM se ale neuložil (%1); po vypnutí "
                       "zapalování se ztratí")},
    {CliMsg::OtherUnit,
     QT_TRANSLATE_NOOP("Msg", "odpověděla jiná ŘJ, než se kterou příkaz začal; nic dalšího se neodeslalo")},
    {CliMsg::UnitSilent, QT_TRANSLATE_NOOP("Msg", "ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms")},
    {CliMsg::StrayArgument, QT_TRANSLATE_NOOP("Msg", "%1: nadbytečný argument „%2“")},
    {CliMsg::CsvCannotWrite, QT_TRANSLATE_NOOP("Msg", "%1: nelze zapsat (%2)")},
    {CliMsg::LiveKept, QT_TRANSLATE_NOOP("Msg", "dravo-cli live: %1 za %2 s")},
    {CliMsg::ExportUsage, QT_TRANSLATE_NOOP("Msg", "history export SPZ --csv SOUBOR")},
    {CliMsg::ErrorCounters, QT_TRANSLATE_NOOP("Msg", "błendy %1: bogata %2, uboga %3")},
    {CliMsg::CannotReadRecording, QT_TRANSLATE_NOOP("Msg", "%1: záznam nelze přečíst (%2)")},
    {CliMsg::NotARecording,
     QT_TRANSLATE_NOOP("Msg", "%1 není záznam jízdy (chybí hlavička s obrazem registrů nebo živé hodnoty)")},
    {CliMsg::RecordingDamaged, QT_TRANSLATE_NOOP("Msg", "záznam %1 je poškozený na řádku %2 (%3)")},
    {CliMsg::HelpCoach,
     QT_TRANSLATE_NOOP("Msg",
                       "vyhodnotí záznam jízdy po oblastech zatížení a navrhne, který limit změnit; "
                       "--json pro stroje")},
    {CliMsg::NoVehiclesYet,
     QT_TRANSLATE_NOOP("Msg",
                       "v historii zatím není žádné vozidlo; přidáte ho příkazem "
                       "dravo-cli vehicle add --plate SPZ [--customer JMÉNO] [--phone TELEFON]")},
};
}  // namespace

// The parameter has no name because only its type counts: it selects this table among overloads
// for other message enums. It stands in dravo, beside CliMsg, so argument-dependent lookup finds
// it from code that knows nothing but the key. The span owns nothing; it stays valid because
// kMessages has static storage, which a local array would not give. Its length comes from the
// array, so a new row needs no count changed. A new enumerator does need its row added by hand:
// the compiler accepts a CliMsg value that has none.
std::span<const MessageEntry<CliMsg>> messageTable(CliMsg) { return kMessages; }

}  // namespace dravo
