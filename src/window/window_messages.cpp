/*
 * Keeps the texts of the window's messages in one constant table and hands the whole table out.
 * Each entry pairs a WindowMsg value with a Czech source text in the "Msg" context.
 * QT_TRANSLATE_NOOP marks the text for the extraction tool and leaves the literal as it is, so
 * nothing is translated here and the table doesn't depend on the language in use. The texts are
 * patterns: numbered places such as %1 are still open and have to be filled by whoever shows the
 * message.
 */
#include "window/window_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// The source text is the key to its translations, so correcting even a space here detaches those
// already made. Literals split over several lines are joined into one key, and the space at the
// end of a piece counts. Entries with equal text share one translation, as EepromCancel and
// ReportCancel do with "Zrušit". A translation must keep the numbered places, five in
// PlaybackStatus, and the bars that divide lists: VehicleColumns has six parts, VehicleFields
// nine, HistoryColumns three. In file filters, ";;" separates the choices and the pattern in
// brackets selects the files.
const MessageEntry<WindowMsg> kMessages[] = {
    {WindowMsg::EditUnsent, QT_TRANSLATE_NOOP("Msg", "Neodeslané změny: %1")},
    {WindowMsg::EditUnburned, QT_TRANSLATE_NOOP("Msg", "Změny v RAM ŘJ nejsou v EEPROM")},
    {WindowMsg::CloseUnsent, QT_TRANSLATE_NOOP("Msg", "Neodeslané změny (%1) se ztratí. Přesto ukončit?")},
    {WindowMsg::CloseUnburned,
     QT_TRANSLATE_NOOP("Msg",
                       "Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí "
                       "zapalování se ztratí. Přesto ukončit?")},
    {WindowMsg::CloseCaption, QT_TRANSLATE_NOOP("Msg", "Ukončit")},
    {WindowMsg::EepromUnsent,
     QT_TRANSLATE_NOOP("Msg",
                       "Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?")},
    {WindowMsg::EepromSendFirst, QT_TRANSLATE_NOOP("Msg", "Odeslat a uložit")},
    {WindowMsg::EepromWithout, QT_TRANSLATE_NOOP("Msg", "Uložit bez nich")},
    {WindowMsg::EepromCancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {WindowMsg::SendNeedsImage,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.")},
    {WindowMsg::ServiceNeedsMileage,
     QT_TRANSLATE_NOOP("Msg",
                       "Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.")},
    {WindowMsg::Caution, QT_TRANSLATE_NOOP("Msg", "Pozor")},
    {WindowMsg::RecordStarted, QT_TRANSLATE_NOOP("Msg", "Záznam do %1 běží.")},
    {WindowMsg::RecordStopped, QT_TRANSLATE_NOOP("Msg", "Záznam uložen do %1.")},
    {WindowMsg::RecordFailed,
     QT_TRANSLATE_NOOP("Msg", "Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.")},
    {WindowMsg::RecordStatus, QT_TRANSLATE_NOOP("Msg", "● Záznam %1")},
    {WindowMsg::RecordMark, QT_TRANSLATE_NOOP("Msg", "Značka %1")},
    {WindowMsg::ChartButton, QT_TRANSLATE_NOOP("Msg", "Graf (Ctrl+G)")},
    {WindowMsg::ChartCannotLoad, QT_TRANSLATE_NOOP("Msg", "Okno grafu nelze otevřít: %1")},
    {WindowMsg::PlaybackOpenTitle, QT_TRANSLATE_NOOP("Msg", "Přehrát záznam")},
    {WindowMsg::PlaybackFilter, QT_TRANSLATE_NOOP("Msg", "Záznamy jízdy (*.csv);;Všechny soubory (*)")},
    {WindowMsg::PlaybackCannotRead, QT_TRANSLATE_NOOP("Msg", "Záznam %1 nelze přečíst: %2")},
    {WindowMsg::PlaybackEmpty, QT_TRANSLATE_NOOP("Msg", "Záznam %1 neobsahuje žádné živé hodnoty.")},
    {WindowMsg::PlaybackStatus,
     QT_TRANSLATE_NOOP("Msg", "Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí")},
    {WindowMsg::PlaybackPlaying, QT_TRANSLATE_NOOP("Msg", "běží")},
    {WindowMsg::PlaybackPaused, QT_TRANSLATE_NOOP("Msg", "pozastaveno")},
    {WindowMsg::BackupFailed, QT_TRANSLATE_NOOP("Msg", "Zálohu registrů do %1 nelze zapsat: %2")},
    {WindowMsg::CompareTitle, QT_TRANSLATE_NOOP("Msg", "Porovnání obrazů registrů")},
    {WindowMsg::CompareScreen, QT_TRANSLATE_NOOP("Msg", "obraz na obrazovce")},
    {WindowMsg::CompareUnit, QT_TRANSLATE_NOOP("Msg", "poslední čtení z ŘJ")},
    {WindowMsg::CompareFile, QT_TRANSLATE_NOOP("Msg", "soubor…")},
    {WindowMsg::CompareNoUnitImage, QT_TRANSLATE_NOOP("Msg", "Z ŘJ zatím nebyl načten žádný blok registrů.")},
    {WindowMsg::CompareColumnNumber, QT_TRANSLATE_NOOP("Msg", "č.")},
    {WindowMsg::CompareColumnName, QT_TRANSLATE_NOOP("Msg", "registr")},
    {WindowMsg::CompareColumnLeft, QT_TRANSLATE_NOOP("Msg", "vlevo")},
    {WindowMsg::CompareColumnRight, QT_TRANSLATE_NOOP("Msg", "vpravo")},
    {WindowMsg::CompareOnlyDiffering, QT_TRANSLATE_NOOP("Msg", "jen rozdíly")},
    {WindowMsg::CompareCopy, QT_TRANSLATE_NOOP("Msg", "Převzít zaškrtnuté zleva do obrazu na obrazovce")},
    {WindowMsg::CompareCopied, QT_TRANSLATE_NOOP("Msg", "Převzato registrů: %1 (zatím neodeslané)")},
    {WindowMsg::CompareExport, QT_TRANSLATE_NOOP("Msg", "Uložit levý obraz jako text…")},
    {WindowMsg::CompareImport, QT_TRANSLATE_NOOP("Msg", "Načíst text do obrazu na obrazovce…")},
    {WindowMsg::CompareFileFilter,
     QT_TRANSLATE_NOOP("Msg", "Konfigurační soubory (*.cfg);;Všechny soubory (*)")},
    {WindowMsg::TextFileFilter,
     QT_TRANSLATE_NOOP("Msg", "Obraz registrů jako text (*.txt);;Všechny soubory (*)")},
    {WindowMsg::TextCannotWrite, QT_TRANSLATE_NOOP("Msg", "Do %1 nelze zapsat: %2")},
    {WindowMsg::TextCannotRead, QT_TRANSLATE_NOOP("Msg", "%1 nelze přečíst: %2")},
    {WindowMsg::TextBadLine, QT_TRANSLATE_NOOP("Msg", "%1, řádek %2: %3. Obraz registrů zůstal beze změny.")},
    {WindowMsg::TextImported,
     QT_TRANSLATE_NOOP("Msg", "Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).")},
    {WindowMsg::ReportButton, QT_TRANSLATE_NOOP("Msg", "servisní zpráva (PDF)")},
    {WindowMsg::ReportNeedsDiagnostics,
     QT_TRANSLATE_NOOP("Msg", "Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie).")},
    {WindowMsg::ReportSaved, QT_TRANSLATE_NOOP("Msg", "Servisní zpráva uložena do %1.")},
    {WindowMsg::ReportCannotSave, QT_TRANSLATE_NOOP("Msg", "Servisní zprávu %1 nelze uložit.")},
    {WindowMsg::EepromToRamUnsent,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz má neodeslané změny (%1). EEPROM -> RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. "
         "Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?")},
    {WindowMsg::EepromToRamDrop, QT_TRANSLATE_NOOP("Msg", "Zahodit změny")},
    {WindowMsg::EepromToRamKeep, QT_TRANSLATE_NOOP("Msg", "Ponechat jako neodeslané")},
    {WindowMsg::OtherUnitCaption, QT_TRANSLATE_NOOP("Msg", "Jiná řídicí jednotka")},
    {WindowMsg::OtherUnit,
     QT_TRANSLATE_NOOP(
         "Msg",
         "ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo "
         "ho změnil jiný program). Liší se registrů: %1.\n\n%2\n"
         "Na obrazovce je nyní nastavení této ŘJ.")},
    {WindowMsg::OtherUnitSameSettings,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Za kabelem je jiná ŘJ (podle diagnostiky), se stejným nastavením, jako měla předchozí. "
         "Její diagnostika se nyní musí načíst znovu.")},
    {WindowMsg::FileDiffersCaption,
     QT_TRANSLATE_NOOP("Msg", "ŘJ drží jiné nastavení než obraz na obrazovce")},
    {WindowMsg::FileDiffers,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.\n\n%2\n"
         "Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané "
         "změny)?")},
    {WindowMsg::FileDiffersTake, QT_TRANSLATE_NOOP("Msg", "Převzít nastavení ŘJ")},
    {WindowMsg::FileDiffersKeep, QT_TRANSLATE_NOOP("Msg", "Ponechat obraz (neodeslané změny)")},
    {WindowMsg::CompareBeforeInterruption, QT_TRANSLATE_NOOP("Msg", "před přerušením")},
    {WindowMsg::CompareNoBeforeInterruption,
     QT_TRANSLATE_NOOP("Msg", "Žádný obraz před přerušením spojení.")},
    {WindowMsg::RestorePointNoAnswer,
     QT_TRANSLATE_NOOP("Msg",
                       "ŘJ neodpověděla na čtení nastavení, které se před %1 ukládá jako záloha.\n"
                       "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.")},
    {WindowMsg::RestorePointNotKept,
     QT_TRANSLATE_NOOP("Msg",
                       "Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.\n"
                       "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.")},
    {WindowMsg::ActionSendBlock, QT_TRANSLATE_NOOP("Msg", "odesláním obrazu")},
    {WindowMsg::ActionFactoryReset, QT_TRANSLATE_NOOP("Msg", "továrním resetem")},
    {WindowMsg::ActionEepromToRam, QT_TRANSLATE_NOOP("Msg", "kopií EEPROM -> RAM")},
    {WindowMsg::ActionRamToEeprom, QT_TRANSLATE_NOOP("Msg", "uložením RAM do EEPROM")},
    {WindowMsg::ActionRegisterWrite, QT_TRANSLATE_NOOP("Msg", "zápisem registru")},
    {WindowMsg::TypedBeforeKept,
     QT_TRANSLATE_NOOP("Msg",
                       "ŘJ se načetla; registry zadané před tím (%1) zůstávají na obrazovce jako "
                       "neodeslané změny.")},
    {WindowMsg::QuestionOutdated,
     QT_TRANSLATE_NOOP("Msg",
                       "Zatímco otázka čekala na odpověď, za kabelem odpověděla jiná ŘJ (nebo se změnilo "
                       "její nastavení či stav tachometru). Odpověď platila pro předchozí stav, "
                       "a proto se nic neprovedlo; otázka se nyní položí znovu.")},
    {WindowMsg::UnitUnknown, QT_TRANSLATE_NOOP("Msg", "co drží ŘJ, není známo")},
    {WindowMsg::UnitUnknownNotice,
     QT_TRANSLATE_NOOP(
         "Msg",
         "ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co "
         "nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.")},
    {WindowMsg::UnitReadNotHad,
     QT_TRANSLATE_NOOP("Msg",
                       "Nastavení ŘJ se nepodařilo přečíst: co drží, není známo. Čtení se každou sekundu "
                       "opakuje.")},
    {WindowMsg::UnitReadNotHadDropped,
     QT_TRANSLATE_NOOP("Msg",
                       "Nastavení ŘJ se nepodařilo přečíst: co drží, není známo, a požadavky, které na "
                       "čtení čekaly, se neodeslaly. Čtení se každou sekundu opakuje.")},
    {WindowMsg::UnitReadAgain, QT_TRANSLATE_NOOP("Msg", "Nastavení ŘJ je znovu načteno.")},
    {WindowMsg::OtherUnitDropped,
     QT_TRANSLATE_NOOP("Msg",
                       "Za kabelem je jiná ŘJ: požadavky, které čekaly na odeslání do předchozí, se "
                       "neodeslaly.")},
    {WindowMsg::OtherUnitRead,
     QT_TRANSLATE_NOOP("Msg", "Načtené nastavení patří jiné ŘJ, než o jaké program dosud věděl.")},
    {WindowMsg::ChangedElsewhereCaption, QT_TRANSLATE_NOOP("Msg", "Nastavení ŘJ změnil jiný program")},
    {WindowMsg::ChangedElsewhere,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Tatáž ŘJ (podle diagnostiky) drží jiné nastavení, než jaké o ní program naposledy věděl: "
         "změnil ho jiný program. Liší se registrů: %1.\n\n%2\n"
         "Na obrazovce je nyní nastavení ŘJ.")},
    {WindowMsg::OtherUnitEditsKept,
     QT_TRANSLATE_NOOP("Msg",
                       "Předchozí obraz i s neodeslanými změnami je v porovnání (Ctrl+D) jako „před "
                       "přerušením“; do ŘJ se z něj nic neodešle, dokud ho nepřevezmete.")},
    {WindowMsg::KeptEditsCaption, QT_TRANSLATE_NOOP("Msg", "Neodeslané změny této ŘJ")},
    {WindowMsg::KeptEditsOffered,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Podle nastavení je to ŘJ, která už byla za kabelem: když ji vystřídala jiná, program "
         "uchoval její neodeslané změny (registrů: %1).\n\n%2\n"
         "Vrátit je na obrazovku jako neodeslané změny? Jinak zůstanou v porovnání (Ctrl+D) jako "
         "„před přerušením“.")},
    {WindowMsg::KeptEditsTake, QT_TRANSLATE_NOOP("Msg", "Vrátit změny na obrazovku")},
    {WindowMsg::KeptEditsLeave, QT_TRANSLATE_NOOP("Msg", "Ponechat v porovnání")},
    {WindowMsg::CompareKeptThisUnit, QT_TRANSLATE_NOOP("Msg", "neodeslané změny ŘJ za kabelem")},
    {WindowMsg::CompareKeptOtherUnit,
     QT_TRANSLATE_NOOP("Msg", "neodeslané změny jiné ŘJ (uchované naposledy)")},
    {WindowMsg::WriteRefusedUnknown,
     QT_TRANSLATE_NOOP("Msg",
                       "Co drží ŘJ, není známo: její nastavení se nepodařilo přečíst. Registr se "
                       "neodešle; zapsat ho lze, až ŘJ znovu odpoví a její nastavení se načte.")},
    {WindowMsg::SendRefusedUnknown,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz "
         "lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.")},
    {WindowMsg::EepromUnknown,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do "
         "EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?")},
    {WindowMsg::ReportUnsent,
     QT_TRANSLATE_NOOP(
         "Msg", "Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.")},
    {WindowMsg::ReportSendFirst, QT_TRANSLATE_NOOP("Msg", "Odeslat je, pak zprávu")},
    {WindowMsg::ReportWithout, QT_TRANSLATE_NOOP("Msg", "Zpráva bez nich")},
    {WindowMsg::ReportCancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {WindowMsg::ReportReadAt, QT_TRANSLATE_NOOP("Msg", "načteno z ŘJ %1")},
    {WindowMsg::ReportScreenDiffered,
     QT_TRANSLATE_NOOP("Msg", "Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).")},
    {WindowMsg::ReportNotRead,
     QT_TRANSLATE_NOOP("Msg", "Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.")},
    {WindowMsg::VehicleUnknown, QT_TRANSLATE_NOOP("Msg", "neznámé vozidlo")},
    {WindowMsg::VehicleRecognised, QT_TRANSLATE_NOOP("Msg", "Vozidlo poznáno podle nastavení ŘJ: %1")},
    {WindowMsg::VehicleSeveral,
     QT_TRANSLATE_NOOP("Msg", "Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.")},
    {WindowMsg::VehicleChosen,
     QT_TRANSLATE_NOOP("Msg", "Vozidlo %1: tato návštěva se zapisuje do jeho historie.")},
    {WindowMsg::HistoryServiceDetail, QT_TRANSLATE_NOOP("Msg", "%1, %2 km")},
    {WindowMsg::VehicleForgetAsk,
     QT_TRANSLATE_NOOP("Msg", "Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.")},
    {WindowMsg::VehicleDialogTitle, QT_TRANSLATE_NOOP("Msg", "Vozidla")},
    {WindowMsg::VehicleSearchHint, QT_TRANSLATE_NOOP("Msg", "hledat SPZ, VIN nebo zákazníka")},
    {WindowMsg::VehicleColumns, QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy")},
    {WindowMsg::VehicleFields,
     QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG")},
    {WindowMsg::VehicleNew, QT_TRANSLATE_NOOP("Msg", "Nové")},
    {WindowMsg::VehicleSave, QT_TRANSLATE_NOOP("Msg", "Uložit")},
    {WindowMsg::VehicleChoose, QT_TRANSLATE_NOOP("Msg", "Vybrat")},
    {WindowMsg::VehicleForget, QT_TRANSLATE_NOOP("Msg", "Zapomenout zákazníka")},
    {WindowMsg::VehicleHistory, QT_TRANSLATE_NOOP("Msg", "Historie…")},
    {WindowMsg::VehicleWorkshop, QT_TRANSLATE_NOOP("Msg", "Dílna…")},
    {WindowMsg::DialogClose, QT_TRANSLATE_NOOP("Msg", "Zavřít")},
    {WindowMsg::HistoryOff,
     QT_TRANSLATE_NOOP("Msg",
                       "Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.")},
    {WindowMsg::HistoryLoading, QT_TRANSLATE_NOOP("Msg", "načítá se…")},
    {WindowMsg::VehicleNotSaved,
     QT_TRANSLATE_NOOP("Msg",
                       "Vozidlo %1 se do historie neuložilo: databáze neodpověděla včas. Zadejte ho prosím "
                       "při příštím spuštění znovu.")},
    {WindowMsg::HistoryTitle, QT_TRANSLATE_NOOP("Msg", "Historie vozidla %1")},
    {WindowMsg::HistoryColumns, QT_TRANSLATE_NOOP("Msg", "Čas|Událost|Podrobnosti")},
    {WindowMsg::HistoryCounters, QT_TRANSLATE_NOOP("Msg", "Čítače chyb (bohatá / chudá) při návštěvách")},
    {WindowMsg::HistoryCounterColumns,
     QT_TRANSLATE_NOOP("Msg", "Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum")},
    {WindowMsg::HistoryRestore, QT_TRANSLATE_NOOP("Msg", "Obnovit tento stav")},
    {WindowMsg::HistoryOpen, QT_TRANSLATE_NOOP("Msg", "Otevřít")},
    {WindowMsg::HistoryAddNote, QT_TRANSLATE_NOOP("Msg", "Přidat poznámku")},
    {WindowMsg::HistoryRestored,
     QT_TRANSLATE_NOOP("Msg", "Stav z %1 je na obrazovce jako neodeslané změny.")},
    {WindowMsg::HistoryNoVehicle, QT_TRANSLATE_NOOP("Msg", "Nejprve vyberte vozidlo (Ctrl+U).")},
    {WindowMsg::WorkshopTitle, QT_TRANSLATE_NOOP("Msg", "Dílna a technik")},
    {WindowMsg::WorkshopFields,
     QT_TRANSLATE_NOOP("Msg", "Název dílny|Adresa|Telefon|Technik|Databáze historie")},
    {WindowMsg::WorkshopDatabaseHint,
     QT_TRANSLATE_NOOP("Msg",
                       "prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE")},
    {WindowMsg::WorkshopDatabaseLater,
     QT_TRANSLATE_NOOP("Msg", "Jiná databáze historie platí od příštího spuštění programu.")},
    {WindowMsg::CompareHistory, QT_TRANSLATE_NOOP("Msg", "z historie…")},
    {WindowMsg::CompareHistoryEmpty,
     QT_TRANSLATE_NOOP("Msg", "Historie vybraného vozidla nemá žádné nastavení ŘJ.")},
    {WindowMsg::MessageLogTitle, QT_TRANSLATE_NOOP("Msg", "Zprávy programu")},
    {WindowMsg::SimulatedUnitName, QT_TRANSLATE_NOOP("Msg", "simulovaná ŘJ")},
    {WindowMsg::WorkshopLanguage, QT_TRANSLATE_NOOP("Msg", "Jazyk programu")},
};
}  // namespace

// The parameter has no name because its value is not used: its type alone selects this table, and
// any WindowMsg gives the same result. The span takes its length from the array, so a new entry is
// included without a change here. It owns nothing and stays valid while the program runs, since
// the array is static. kMessages is local to this source, so other code reaches the texts through
// this function.
std::span<const MessageEntry<WindowMsg>> messageTable(WindowMsg) { return kMessages; }

}  // namespace dravo
