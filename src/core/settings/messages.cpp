#include "core/settings/messages.h"

#include <vector>

#include "core/settings/translation.h"

namespace dravo {

namespace {
struct Entry {
  Msg id;
  const char* text;
};

const Entry kMessages[] = {
    {Msg::SendsVerified, QT_TRANSLATE_NOOP("Msg", "Ověřeno: ŘJ drží všechny odeslané hodnoty (%1).")},
    {Msg::SendsDiffer,
     QT_TRANSLATE_NOOP(
         "Msg", "ŘJ nedrží všechny odeslané hodnoty:\n\n%1\nNa obrazovce jsou nyní hodnoty, které ŘJ drží.")},
    {Msg::SendsDifferLine, QT_TRANSLATE_NOOP("Msg", "%1: odesláno %2, v ŘJ %3\n")},
    {Msg::NoAnswerRegisters,
     QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily.")},
    {Msg::NoAnswerDiagnostics,
     QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily.")},
    {Msg::NoAgreementRegisters,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily.")},
    {Msg::NoAgreementDiagnostics, QT_TRANSLATE_NOOP("Msg",
                                                    "Diagnostika přečtená z ŘJ se třikrát neshodla (rušení "
                                                    "na vedení?). Údaje na obrazovce se nezměnily.")},
    {Msg::WriteFailed, QT_TRANSLATE_NOOP("Msg", "zápis na port selhal")},
    {Msg::PortFailure, QT_TRANSLATE_NOOP("Msg", "chyba sériového portu")},
    {Msg::PortCannotOpen, QT_TRANSLATE_NOOP("Msg", "Sériový port %1 nelze otevřít: %2")},
    {Msg::PortDialoutHint,
     QT_TRANSLATE_NOOP("Msg",
                       "Uživatel musí být ve skupině dialout: sudo adduser $USER dialout, "
                       "pak se znovu přihlásit.")},
    {Msg::DataFolderFailed, QT_TRANSLATE_NOOP("Msg", "Složku %1 nelze vytvořit: %2")},
    {Msg::FileInTheWay, QT_TRANSLATE_NOOP("Msg", "stojí tu soubor stejného jména")},
    {Msg::SaveFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze uložit: %2")},
    {Msg::OpenFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze otevřít: %2")},
    {Msg::CauseNoSuchDevice, QT_TRANSLATE_NOOP("Msg", "zařízení neexistuje (je převodník připojen?)")},
    {Msg::CausePermissionDenied, QT_TRANSLATE_NOOP("Msg", "přístup odepřen")},
    {Msg::CauseBusy, QT_TRANSLATE_NOOP("Msg", "port používá jiný program")},
    {Msg::CauseNotASerialPort, QT_TRANSLATE_NOOP("Msg", "není to sériový port")},
    {Msg::StatusConnected, QT_TRANSLATE_NOOP("Msg", "%1: připojeno, %2")},
    {Msg::StatusIdle, QT_TRANSLATE_NOOP("Msg", "%1: připojeno, dotazování vypnuto")},
    {Msg::StatusNotAnswering, QT_TRANSLATE_NOOP("Msg", "%1: ŘJ neodpovídá")},
    {Msg::StatusReconnecting, QT_TRANSLATE_NOOP("Msg", "%1: port ztracen, obnovuji spojení…")},
    {Msg::StatusCannotOpen, QT_TRANSLATE_NOOP("Msg", "%1: port nelze otevřít (%2)")},
    {Msg::PortLost, QT_TRANSLATE_NOOP("Msg", "Port %1 ztracen: %2. Spojení se obnovuje každou sekundu.")},
    {Msg::PortBack, QT_TRANSLATE_NOOP("Msg", "Spojení na %1 obnoveno.")},
    {Msg::PortDialogTitle, QT_TRANSLATE_NOOP("Msg", "Sériový port")},
    {Msg::PortColumnDevice, QT_TRANSLATE_NOOP("Msg", "Zařízení")},
    {Msg::PortColumnDescription, QT_TRANSLATE_NOOP("Msg", "Popis")},
    {Msg::PortColumnManufacturer, QT_TRANSLATE_NOOP("Msg", "Výrobce")},
    {Msg::PortColumnSerial, QT_TRANSLATE_NOOP("Msg", "Sériové číslo")},
    {Msg::PortTyped, QT_TRANSLATE_NOOP("Msg", "Port (COMn, ttyUSB0 nebo cesta):")},
    {Msg::FindUnit, QT_TRANSLATE_NOOP("Msg", "Najít jednotku")},
    {Msg::FindTrying, QT_TRANSLATE_NOOP("Msg", "Zkouším %1…")},
    {Msg::FindFound, QT_TRANSLATE_NOOP("Msg", "ŘJ odpověděla na %1.")},
    {Msg::FindNothing, QT_TRANSLATE_NOOP("Msg", "Na žádném jiném portu ŘJ neodpověděla; zůstává %1.")},
    {Msg::PortConnect, QT_TRANSLATE_NOOP("Msg", "Připojit")},
    {Msg::PortCancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {Msg::OptionSimulate,
     QT_TRANSLATE_NOOP("Msg", "Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní.")},
    {Msg::OptionPort,
     QT_TRANSLATE_NOOP("Msg", "Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...).")},
    {Msg::AppDescription,
     QT_TRANSLATE_NOOP("Msg",
                       "Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře.")},
    {Msg::FileReadOnly, QT_TRANSLATE_NOOP("Msg", "soubor je jen pro čtení; přepsat jej nelze")},
    {Msg::FileNotRegular, QT_TRANSLATE_NOOP("Msg", "%1 není obyčejný soubor")},
    {Msg::EditUnsent, QT_TRANSLATE_NOOP("Msg", "Neodeslané změny: %1")},
    {Msg::EditUnburned, QT_TRANSLATE_NOOP("Msg", "Změny v RAM ŘJ nejsou v EEPROM")},
    {Msg::CloseUnsent, QT_TRANSLATE_NOOP("Msg", "Neodeslané změny (%1) se ztratí. Přesto ukončit?")},
    {Msg::CloseUnburned, QT_TRANSLATE_NOOP("Msg",
                                           "Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí "
                                           "zapalování se ztratí. Přesto ukončit?")},
    {Msg::CloseCaption, QT_TRANSLATE_NOOP("Msg", "Ukončit")},
    {Msg::EepromUnsent,
     QT_TRANSLATE_NOOP("Msg",
                       "Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?")},
    {Msg::EepromSendFirst, QT_TRANSLATE_NOOP("Msg", "Odeslat a uložit")},
    {Msg::EepromWithout, QT_TRANSLATE_NOOP("Msg", "Uložit bez nich")},
    {Msg::EepromCancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {Msg::SendNeedsImage,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor.")},
    {Msg::ServiceNeedsMileage,
     QT_TRANSLATE_NOOP("Msg",
                       "Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte.")},
    {Msg::Caution, QT_TRANSLATE_NOOP("Msg", "Pozor")},
    {Msg::EscapedException, QT_TRANSLATE_NOOP("Msg", "Neočekávaná chyba: %1\nProgram pracuje dál.")},
    {Msg::UnknownException, QT_TRANSLATE_NOOP("Msg", "neznámá výjimka")},
    {Msg::SimulatorFailed,
     QT_TRANSLATE_NOOP("Msg", "pro simulovanou jednotku nelze otevřít pseudoterminál: %1")},
    {Msg::RecordStarted, QT_TRANSLATE_NOOP("Msg", "Záznam do %1 běží.")},
    {Msg::RecordStopped, QT_TRANSLATE_NOOP("Msg", "Záznam uložen do %1.")},
    {Msg::RecordFailed,
     QT_TRANSLATE_NOOP("Msg", "Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává.")},
    {Msg::RecordStatus, QT_TRANSLATE_NOOP("Msg", "● Záznam %1")},
    {Msg::RecordMark, QT_TRANSLATE_NOOP("Msg", "Značka %1")},
    {Msg::OptionLog, QT_TRANSLATE_NOOP("Msg", "Zaznamenává živé hodnoty od startu do souboru CSV.")},
    {Msg::OptionChart, QT_TRANSLATE_NOOP("Msg", "Otevře po startu okno grafu.")},
    {Msg::OptionPlay, QT_TRANSLATE_NOOP("Msg", "Po startu přehraje záznam jízdy (CSV) v okně grafu.")},
    {Msg::OptionDb,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Historie vozidel: soubor SQLite, nebo server postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE "
         "(heslo z PGPASSWORD nebo ~/.pgpass). Bez volby: data/historie.sqlite, nebo databáze zvolená v "
         "okně.")},
    {Msg::ChartTitle, QT_TRANSLATE_NOOP("Msg", "Dravo – graf živých hodnot")},
    {Msg::ChartButton, QT_TRANSLATE_NOOP("Msg", "Graf (Ctrl+G)")},
    {Msg::ChartCannotLoad, QT_TRANSLATE_NOOP("Msg", "Okno grafu nelze otevřít: %1")},
    {Msg::ChartLambdaAxis, QT_TRANSLATE_NOOP("Msg", "lambda [V]")},
    {Msg::ChartTpsAxis, QT_TRANSLATE_NOOP("Msg", "TPS [V]")},
    {Msg::ChartPositionAxis, QT_TRANSLATE_NOOP("Msg", "poloha krokového motoru")},
    {Msg::ChartTimeAxis, QT_TRANSLATE_NOOP("Msg", "čas [s]")},
    {Msg::ChartThreshold, QT_TRANSLATE_NOOP("Msg", "práh")},
    {Msg::ChartSpan, QT_TRANSLATE_NOOP("Msg", "Rozsah:")},
    {Msg::ChartPause, QT_TRANSLATE_NOOP("Msg", "Pozastavit graf")},
    {Msg::ChartResume, QT_TRANSLATE_NOOP("Msg", "Pokračovat")},
    {Msg::ChartRecord, QT_TRANSLATE_NOOP("Msg", "● Nahrávat")},
    {Msg::ChartStopRecord, QT_TRANSLATE_NOOP("Msg", "■ Zastavit záznam")},
    {Msg::ChartMark, QT_TRANSLATE_NOOP("Msg", "Značka (Ctrl+M)")},
    {Msg::ChartOpenLog, QT_TRANSLATE_NOOP("Msg", "Přehrát záznam…")},
    {Msg::ChartPlay, QT_TRANSLATE_NOOP("Msg", "▶ Přehrát")},
    {Msg::ChartPlayPause, QT_TRANSLATE_NOOP("Msg", "❚❚ Pozastavit")},
    {Msg::ChartLeavePlayback, QT_TRANSLATE_NOOP("Msg", "Zpět na živá data")},
    {Msg::ChartCursor, QT_TRANSLATE_NOOP("Msg", "%1 s:  lambda %2,  TPS %3,  poloha %4,  %5")},
    {Msg::PlaybackOpenTitle, QT_TRANSLATE_NOOP("Msg", "Přehrát záznam")},
    {Msg::PlaybackFilter, QT_TRANSLATE_NOOP("Msg", "Záznamy jízdy (*.csv);;Všechny soubory (*)")},
    {Msg::PlaybackCannotRead, QT_TRANSLATE_NOOP("Msg", "Záznam %1 nelze přečíst: %2")},
    {Msg::PlaybackDamaged,
     QT_TRANSLATE_NOOP("Msg", "Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.")},
    {Msg::PlaybackEmpty, QT_TRANSLATE_NOOP("Msg", "Záznam %1 neobsahuje žádné živé hodnoty.")},
    {Msg::PlaybackStatus,
     QT_TRANSLATE_NOOP("Msg", "Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí")},
    {Msg::PlaybackPlaying, QT_TRANSLATE_NOOP("Msg", "běží")},
    {Msg::PlaybackPaused, QT_TRANSLATE_NOOP("Msg", "pozastaveno")},
    {Msg::LogColumnCount, QT_TRANSLATE_NOOP("Msg", "řádek nemá 9 sloupců")},
    {Msg::LogTimeBack, QT_TRANSLATE_NOOP("Msg", "čas v ms chybí nebo jde zpět")},
    {Msg::LogWallClock, QT_TRANSLATE_NOOP("Msg", "čas není podle ISO 8601")},
    {Msg::LogReading, QT_TRANSLATE_NOOP("Msg", "hodnota mimo 0..255")},
    {Msg::LogVolts, QT_TRANSLATE_NOOP("Msg", "napětí neodpovídá hodnotě")},
    {Msg::LogRegion, QT_TRANSLATE_NOOP("Msg", "neznámá oblast zatížení")},
    {Msg::LogEmulationCode, QT_TRANSLATE_NOOP("Msg", "kód emulace mimo 0..127")},
    {Msg::LogMark, QT_TRANSLATE_NOOP("Msg", "značku nelze přečíst")},
    {Msg::LogImage, QT_TRANSLATE_NOOP("Msg", "obraz registrů nelze přečíst")},
    {Msg::LogNoColumns, QT_TRANSLATE_NOOP("Msg", "chybí řádek se jmény sloupců")},
    {Msg::TextHeader,
     QT_TRANSLATE_NOOP("Msg", "# Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)")},
    {Msg::TextStartMarker, QT_TRANSLATE_NOOP("Msg", "začátek")},
    {Msg::TextEndMarker, QT_TRANSLATE_NOOP("Msg", "konec")},
    {Msg::TextFields,
     QT_TRANSLATE_NOOP("Msg", "řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem")},
    {Msg::TextUnknownRegister, QT_TRANSLATE_NOOP("Msg", "neznámý registr %1")},
    {Msg::TextName, QT_TRANSLATE_NOOP("Msg", "registr %1 se jmenuje „%2“, ne „%3“")},
    {Msg::TextTwice, QT_TRANSLATE_NOOP("Msg", "registr %1 je uveden dvakrát")},
    {Msg::TextRawByte, QT_TRANSLATE_NOOP("Msg", "bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)")},
    {Msg::TextMarker,
     QT_TRANSLATE_NOOP("Msg", "značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)")},
    {Msg::TextBits, QT_TRANSLATE_NOOP("Msg", "hodnota „%1“ není osm bitů 0 a 1")},
    {Msg::TextRange, QT_TRANSLATE_NOOP("Msg", "hodnota „%1“ není celé číslo 0 až 255")},
    {Msg::TextNothing, QT_TRANSLATE_NOOP("Msg", "text neobsahuje žádný registr")},
    {Msg::BackupFailed, QT_TRANSLATE_NOOP("Msg", "Zálohu registrů do %1 nelze zapsat: %2")},
    {Msg::CompareTitle, QT_TRANSLATE_NOOP("Msg", "Porovnání obrazů registrů")},
    {Msg::CompareScreen, QT_TRANSLATE_NOOP("Msg", "obraz na obrazovce")},
    {Msg::CompareUnit, QT_TRANSLATE_NOOP("Msg", "poslední čtení z ŘJ")},
    {Msg::CompareFile, QT_TRANSLATE_NOOP("Msg", "soubor…")},
    {Msg::CompareNoUnitImage, QT_TRANSLATE_NOOP("Msg", "Z ŘJ zatím nebyl načten žádný blok registrů.")},
    {Msg::CompareColumnNumber, QT_TRANSLATE_NOOP("Msg", "č.")},
    {Msg::CompareColumnName, QT_TRANSLATE_NOOP("Msg", "registr")},
    {Msg::CompareColumnLeft, QT_TRANSLATE_NOOP("Msg", "vlevo")},
    {Msg::CompareColumnRight, QT_TRANSLATE_NOOP("Msg", "vpravo")},
    {Msg::CompareDiffering, QT_TRANSLATE_NOOP("Msg", "Liší se %1")},
    {Msg::CompareOnlyDiffering, QT_TRANSLATE_NOOP("Msg", "jen rozdíly")},
    {Msg::CompareCopy, QT_TRANSLATE_NOOP("Msg", "Převzít zaškrtnuté zleva do obrazu na obrazovce")},
    {Msg::CompareCopied, QT_TRANSLATE_NOOP("Msg", "Převzato registrů: %1 (zatím neodeslané)")},
    {Msg::CompareExport, QT_TRANSLATE_NOOP("Msg", "Uložit levý obraz jako text…")},
    {Msg::CompareImport, QT_TRANSLATE_NOOP("Msg", "Načíst text do obrazu na obrazovce…")},
    {Msg::CompareFileFilter, QT_TRANSLATE_NOOP("Msg", "Konfigurační soubory (*.cfg);;Všechny soubory (*)")},
    {Msg::TextFileFilter, QT_TRANSLATE_NOOP("Msg", "Obraz registrů jako text (*.txt);;Všechny soubory (*)")},
    {Msg::TextCannotWrite, QT_TRANSLATE_NOOP("Msg", "Do %1 nelze zapsat: %2")},
    {Msg::TextCannotRead, QT_TRANSLATE_NOOP("Msg", "%1 nelze přečíst: %2")},
    {Msg::TextBadLine, QT_TRANSLATE_NOOP("Msg", "%1, řádek %2: %3. Obraz registrů zůstal beze změny.")},
    {Msg::TextImported,
     QT_TRANSLATE_NOOP("Msg", "Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané).")},
    {Msg::ReportButton, QT_TRANSLATE_NOOP("Msg", "servisní zpráva (PDF)")},
    {Msg::ReportNeedsDiagnostics,
     QT_TRANSLATE_NOOP("Msg", "Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie).")},
    {Msg::ReportTitle, QT_TRANSLATE_NOOP("Msg", "Servisní zpráva – řídicí jednotka LPG")},
    {Msg::ReportDate, QT_TRANSLATE_NOOP("Msg", "Datum")},
    {Msg::ReportDiagnostics, QT_TRANSLATE_NOOP("Msg", "Diagnostika jednotky")},
    {Msg::ReportErrors, QT_TRANSLATE_NOOP("Msg", "Počty chyb podle oblasti zatížení")},
    {Msg::ReportRegisters, QT_TRANSLATE_NOOP("Msg", "Nastavení jednotky (obraz registrů)")},
    {Msg::ReportSaved, QT_TRANSLATE_NOOP("Msg", "Servisní zpráva uložena do %1.")},
    {Msg::ReportCannotSave, QT_TRANSLATE_NOOP("Msg", "Servisní zprávu %1 nelze uložit.")},
    {Msg::CommandNoLink,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; "
         "zopakujte ho, až bude spojení obnoveno.")},
    {Msg::EepromToRamUnsent,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz má neodeslané změny (%1). EEPROM -> RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. "
         "Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?")},
    {Msg::EepromToRamDrop, QT_TRANSLATE_NOOP("Msg", "Zahodit změny")},
    {Msg::EepromToRamKeep, QT_TRANSLATE_NOOP("Msg", "Ponechat jako neodeslané")},
    {Msg::OtherUnitCaption, QT_TRANSLATE_NOOP("Msg", "Jiná řídicí jednotka")},
    {Msg::OtherUnit,
     QT_TRANSLATE_NOOP(
         "Msg",
         "ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo "
         "ho změnil jiný program). Liší se registrů: %1.\n\n%2\n"
         "Na obrazovce je nyní nastavení této ŘJ. Předchozí obraz i s neodeslanými změnami je v "
         "porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho "
         "nepřevezmete.")},
    {Msg::FileDiffersCaption, QT_TRANSLATE_NOOP("Msg", "ŘJ drží jiné nastavení než obraz na obrazovce")},
    {Msg::FileDiffers,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.\n\n%2\n"
         "Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané "
         "změny)?")},
    {Msg::FileDiffersTake, QT_TRANSLATE_NOOP("Msg", "Převzít nastavení ŘJ")},
    {Msg::FileDiffersKeep, QT_TRANSLATE_NOOP("Msg", "Ponechat obraz (neodeslané změny)")},
    {Msg::DifferLine, QT_TRANSLATE_NOOP("Msg", "%1: obrazovka %2, ŘJ %3\n")},
    {Msg::CompareBeforeInterruption, QT_TRANSLATE_NOOP("Msg", "před přerušením")},
    {Msg::CompareNoBeforeInterruption, QT_TRANSLATE_NOOP("Msg", "Žádný obraz před přerušením spojení.")},
    {Msg::RestorePointNoAnswer,
     QT_TRANSLATE_NOOP("Msg",
                       "ŘJ neodpověděla na čtení nastavení, které se před %1 ukládá jako záloha.\n"
                       "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.")},
    {Msg::RestorePointNotKept,
     QT_TRANSLATE_NOOP("Msg",
                       "Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.\n"
                       "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit.")},
    {Msg::ActionSendBlock, QT_TRANSLATE_NOOP("Msg", "odesláním obrazu")},
    {Msg::ActionFactoryReset, QT_TRANSLATE_NOOP("Msg", "továrním resetem")},
    {Msg::ActionEepromToRam, QT_TRANSLATE_NOOP("Msg", "kopií EEPROM -> RAM")},
    {Msg::ActionRamToEeprom, QT_TRANSLATE_NOOP("Msg", "uložením RAM do EEPROM")},
    {Msg::UnitUnknown, QT_TRANSLATE_NOOP("Msg", "co drží ŘJ, není známo")},
    {Msg::UnitUnknownNotice,
     QT_TRANSLATE_NOOP(
         "Msg",
         "ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co "
         "nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz.")},
    {Msg::SendRefusedUnknown,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz "
         "lze odeslat, až ŘJ znovu odpoví a její nastavení se načte.")},
    {Msg::EepromUnknown,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do "
         "EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?")},
    {Msg::ReportUnsent,
     QT_TRANSLATE_NOOP(
         "Msg", "Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ.")},
    {Msg::ReportSendFirst, QT_TRANSLATE_NOOP("Msg", "Odeslat je, pak zprávu")},
    {Msg::ReportWithout, QT_TRANSLATE_NOOP("Msg", "Zpráva bez nich")},
    {Msg::ReportCancel, QT_TRANSLATE_NOOP("Msg", "Zrušit")},
    {Msg::ReportReadAt, QT_TRANSLATE_NOOP("Msg", "načteno z ŘJ %1")},
    {Msg::ReportScreenDiffered,
     QT_TRANSLATE_NOOP("Msg", "Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1).")},
    {Msg::ReportNotRead,
     QT_TRANSLATE_NOOP("Msg", "Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce.")},
    {Msg::CliHelp,
     QT_TRANSLATE_NOOP(
         "Msg",
         "dravo-cli: řídicí jednotka LPG bez okna.\n\n"
         "Použití: dravo-cli PŘÍKAZ [VOLBY]   (dravo-cli PŘÍKAZ --help: volby příkazu)\n\n"
         "Příkazy:\n%1\n"
         "Port: --port, jinak MORVIN.INI v pracovní složce, jinak COM2 (/dev/ttyS1).\n"
         "Návratový kód: 0 hotovo, 1 ŘJ neodpověděla nebo kontrola selhala (diff: obrazy se liší),\n"
         "2 chybné použití nebo soubor, 3 port nelze otevřít.\n")},
    {Msg::CliHelpPorts, QT_TRANSLATE_NOOP("Msg", "sériové porty počítače s popisem a USB identifikací")},
    {Msg::CliHelpRead,
     QT_TRANSLATE_NOOP("Msg", "načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text")},
    {Msg::CliHelpWrite,
     QT_TRANSLATE_NOOP(
         "Msg",
         "odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ\n"
         "      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)")},
    {Msg::CliHelpDiag,
     QT_TRANSLATE_NOOP("Msg", "diagnostický blok jako na stránce diagnostiky; --json pro stroje")},
    {Msg::CliHelpLive,
     QT_TRANSLATE_NOOP("Msg", "živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy")},
    {Msg::CliHelpShow, QT_TRANSLATE_NOOP("Msg", "obraz registrů ze *.cfg jako text")},
    {Msg::CliHelpDiff,
     QT_TRANSLATE_NOOP("Msg",
                       "porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0")},
    {Msg::CliHelpReset,
     QT_TRANSLATE_NOOP("Msg",
                       "tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha\n"
                       "      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)")},
    {Msg::CliHelpClearErrors,
     QT_TRANSLATE_NOOP("Msg", "smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky")},
    {Msg::CliHelpVehicle,
     QT_TRANSLATE_NOOP(
         "Msg",
         "vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, "
         "forget smaže jméno a telefon zákazníka (technická historie zůstane)")},
    {Msg::CliHelpHistory,
     QT_TRANSLATE_NOOP(
         "Msg", "události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)")},
    {Msg::CliVehicleAction, QT_TRANSLATE_NOOP("Msg", "neznámá akce „%1“: add, list, show nebo forget")},
    {Msg::CliNoVehicle, QT_TRANSLATE_NOOP("Msg", "vozidlo s SPZ %1 v historii není")},
    {Msg::CliBadYear, QT_TRANSLATE_NOOP("Msg", "rok výroby „%1“ není rok (1900 až 2100)")},
    {Msg::CliUsageLine, QT_TRANSLATE_NOOP("Msg", "Použití: dravo-cli %1")},
    {Msg::CliUnknownCommand,
     QT_TRANSLATE_NOOP("Msg", "neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)")},
    {Msg::CliUnknownOption, QT_TRANSLATE_NOOP("Msg", "%1: neznámá volba „%2“")},
    {Msg::CliMissingValue, QT_TRANSLATE_NOOP("Msg", "volba %1 potřebuje hodnotu")},
    {Msg::CliFileCount, QT_TRANSLATE_NOOP("Msg", "%1 potřebuje souborů: %2")},
    {Msg::CliBadSeconds, QT_TRANSLATE_NOOP("Msg", "--seconds „%1“ není celé číslo 1 až 86400")},
    {Msg::CliRegisterBlock, QT_TRANSLATE_NOOP("Msg", "čtení registrů")},
    {Msg::CliDiagnosticBlock, QT_TRANSLATE_NOOP("Msg", "čtení diagnostiky")},
    {Msg::CliNoAnswer, QT_TRANSLATE_NOOP("Msg", "ŘJ neodpověděla na %1")},
    {Msg::CliNoAgreement, QT_TRANSLATE_NOOP("Msg", "dvě čtení se neshodla (%1): spojení je rušené")},
    {Msg::CliStuck, QT_TRANSLATE_NOOP("Msg", "ŘJ nedokončila výměnu včas")},
    {Msg::CliDamagedFile,
     QT_TRANSLATE_NOOP("Msg", "%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)")},
    {Msg::CliVerifyFailed, QT_TRANSLATE_NOOP("Msg", "ŘJ nedrží všechny odeslané hodnoty (%1)")},
    {Msg::CliResetNeedsYes,
     QT_TRANSLATE_NOOP("Msg", "tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes")},
    {Msg::CliNoFrames, QT_TRANSLATE_NOOP("Msg", "ŘJ neposlala žádné živé hodnoty")},
    {Msg::CliErrorsLeft, QT_TRANSLATE_NOOP("Msg", "počty chyb po smazání nejsou nulové")},
    {Msg::CliNoPorts, QT_TRANSLATE_NOOP("Msg", "počítač nemá žádný sériový port")},
    {Msg::CliStrayArgument, QT_TRANSLATE_NOOP("Msg", "%1: nadbytečný argument „%2“")},
    {Msg::CliUnitSilent, QT_TRANSLATE_NOOP("Msg", "ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms")},
    {Msg::HistoryBadLocation, QT_TRANSLATE_NOOP("Msg", "databáze %1 nelze použít: %2")},
    {Msg::HistoryNoPassword,
     QT_TRANSLATE_NOOP(
         "Msg", "heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass")},
    {Msg::HistoryNotPostgres,
     QT_TRANSLATE_NOOP("Msg", "adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE")},
    {Msg::HistoryCannotOpen,
     QT_TRANSLATE_NOOP("Msg", "historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie.")},
    {Msg::HistoryDamaged,
     QT_TRANSLATE_NOOP("Msg", "soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie")},
    {Msg::HistoryNewerSchema,
     QT_TRANSLATE_NOOP("Msg", "historii zapsala novější verze programu (schéma %1, tento program zná %2)")},
    {Msg::HistoryNotWritten, QT_TRANSLATE_NOOP("Msg", "do historie nelze zapsat: %1")},
    {Msg::HistoryPlateKnown, QT_TRANSLATE_NOOP("Msg", "vozidlo s SPZ %1 už v historii je")},
    {Msg::HistoryPlateMissing, QT_TRANSLATE_NOOP("Msg", "SPZ vozidla chybí")},
    {Msg::VehicleUnknown, QT_TRANSLATE_NOOP("Msg", "neznámé vozidlo")},
    {Msg::VehicleRecognised, QT_TRANSLATE_NOOP("Msg", "Vozidlo poznáno podle nastavení ŘJ: %1")},
    {Msg::VehicleSeveral,
     QT_TRANSLATE_NOOP("Msg", "Nastavení ŘJ odpovídá více vozidlům (%1): vyberte to pravé.")},
    {Msg::VehicleChosen, QT_TRANSLATE_NOOP("Msg", "Vozidlo %1: tato návštěva se zapisuje do jeho historie.")},
    {Msg::HistoryServiceDetail, QT_TRANSLATE_NOOP("Msg", "%1, %2 km")},
    {Msg::VehicleForgetAsk,
     QT_TRANSLATE_NOOP("Msg", "Odstranit jméno a telefon zákazníka vozidla %1? Technická historie zůstane.")},
    {Msg::VehicleDialogTitle, QT_TRANSLATE_NOOP("Msg", "Vozidla")},
    {Msg::VehicleSearchHint, QT_TRANSLATE_NOOP("Msg", "hledat SPZ, VIN nebo zákazníka")},
    {Msg::VehicleColumns, QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Vozidlo|Zákazník|Telefon|Naposledy")},
    {Msg::VehicleFields,
     QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Značka|Model|Motor|Rok výroby|Zákazník|Telefon|Instalace LPG")},
    {Msg::VehicleNew, QT_TRANSLATE_NOOP("Msg", "Nové")},
    {Msg::VehicleSave, QT_TRANSLATE_NOOP("Msg", "Uložit")},
    {Msg::VehicleChoose, QT_TRANSLATE_NOOP("Msg", "Vybrat")},
    {Msg::VehicleForget, QT_TRANSLATE_NOOP("Msg", "Zapomenout zákazníka")},
    {Msg::VehicleHistory, QT_TRANSLATE_NOOP("Msg", "Historie…")},
    {Msg::VehicleWorkshop, QT_TRANSLATE_NOOP("Msg", "Dílna…")},
    {Msg::DialogClose, QT_TRANSLATE_NOOP("Msg", "Zavřít")},
    {Msg::HistoryOff,
     QT_TRANSLATE_NOOP("Msg",
                       "Historie vozidel teď není k dispozici; proč, řekla zpráva při jejím otevření.")},
    {Msg::HistoryDown,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Historii vozidel nelze zapsat: %1. Práce s ŘJ jde dál; co čeká, se zapíše, až bude historie zase k "
         "dispozici.")},
    {Msg::HistoryBack,
     QT_TRANSLATE_NOOP("Msg", "Historie vozidel je zase k dispozici; vše, co čekalo, je zapsáno.")},
    {Msg::HistoryLost,
     QT_TRANSLATE_NOOP("Msg",
                       "Do historie vozidel se nepodařilo zapsat %1; při zavření programu se ztratí.")},
    {Msg::HistoryTitle, QT_TRANSLATE_NOOP("Msg", "Historie vozidla %1")},
    {Msg::HistoryColumns, QT_TRANSLATE_NOOP("Msg", "Čas|Událost|Podrobnosti")},
    {Msg::HistoryCounters, QT_TRANSLATE_NOOP("Msg", "Čítače chyb (bohatá / chudá) při návštěvách")},
    {Msg::HistoryCounterColumns,
     QT_TRANSLATE_NOOP("Msg", "Datum|Volnoběh|Malé zatížení|Velké zatížení|Maximum")},
    {Msg::HistoryRestore, QT_TRANSLATE_NOOP("Msg", "Obnovit tento stav")},
    {Msg::HistoryOpen, QT_TRANSLATE_NOOP("Msg", "Otevřít")},
    {Msg::HistoryAddNote, QT_TRANSLATE_NOOP("Msg", "Přidat poznámku")},
    {Msg::HistoryRestored, QT_TRANSLATE_NOOP("Msg", "Stav z %1 je na obrazovce jako neodeslané změny.")},
    {Msg::HistoryNoChange, QT_TRANSLATE_NOOP("Msg", "beze změny")},
    {Msg::HistoryChangeCount, QT_TRANSLATE_NOOP("Msg", "změněno registrů: %1")},
    {Msg::HistoryChangeLine, QT_TRANSLATE_NOOP("Msg", "%1: %2 → %3")},
    {Msg::HistoryNoVehicle, QT_TRANSLATE_NOOP("Msg", "Nejprve vyberte vozidlo (Ctrl+U).")},
    {Msg::EventRead, QT_TRANSLATE_NOOP("Msg", "čtení z ŘJ")},
    {Msg::EventSend, QT_TRANSLATE_NOOP("Msg", "odeslání do ŘJ")},
    {Msg::EventEeprom, QT_TRANSLATE_NOOP("Msg", "RAM -> EEPROM")},
    {Msg::EventEepromToRam, QT_TRANSLATE_NOOP("Msg", "EEPROM -> RAM")},
    {Msg::EventFactoryReset, QT_TRANSLATE_NOOP("Msg", "tovární nastavení")},
    {Msg::EventDiagnostics, QT_TRANSLATE_NOOP("Msg", "diagnostika")},
    {Msg::EventClearErrors, QT_TRANSLATE_NOOP("Msg", "smazání chyb")},
    {Msg::EventService, QT_TRANSLATE_NOOP("Msg", "servisní záznam")},
    {Msg::EventReport, QT_TRANSLATE_NOOP("Msg", "servisní zpráva")},
    {Msg::EventLog, QT_TRANSLATE_NOOP("Msg", "záznam jízdy")},
    {Msg::EventNote, QT_TRANSLATE_NOOP("Msg", "poznámka")},
    {Msg::WorkshopTitle, QT_TRANSLATE_NOOP("Msg", "Dílna a technik")},
    {Msg::WorkshopFields, QT_TRANSLATE_NOOP("Msg", "Název dílny|Adresa|Telefon|Technik|Databáze historie")},
    {Msg::WorkshopDatabaseHint,
     QT_TRANSLATE_NOOP("Msg",
                       "prázdné: data/historie.sqlite; server: postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE")},
    {Msg::WorkshopDatabaseLater,
     QT_TRANSLATE_NOOP("Msg", "Jiná databáze historie platí od příštího spuštění programu.")},
    {Msg::ReportWorkshop, QT_TRANSLATE_NOOP("Msg", "Dílna")},
    {Msg::ReportVehicle, QT_TRANSLATE_NOOP("Msg", "Vozidlo a zákazník")},
    {Msg::ReportVehicleFields, QT_TRANSLATE_NOOP("Msg", "SPZ|VIN|Vozidlo|Zákazník|Telefon")},
    {Msg::ReportChanges, QT_TRANSLATE_NOOP("Msg", "Změny nastavení při této návštěvě")},
    {Msg::ReportNoChanges, QT_TRANSLATE_NOOP("Msg", "Nastavení se při této návštěvě neměnilo.")},
    {Msg::ReportTechnician, QT_TRANSLATE_NOOP("Msg", "Technik: %1")},
    {Msg::ReportSignature, QT_TRANSLATE_NOOP("Msg", "Podpis technika: ________________________")},
    {Msg::CompareHistory, QT_TRANSLATE_NOOP("Msg", "z historie…")},
    {Msg::CompareHistoryEmpty,
     QT_TRANSLATE_NOOP("Msg", "Historie vybraného vozidla nemá žádné nastavení ŘJ.")},
    {Msg::CliCsvCannotWrite, QT_TRANSLATE_NOOP("Msg", "%1: nelze zapsat (%2)")},
    {Msg::CliLiveKept, QT_TRANSLATE_NOOP("Msg", "dravo-cli live: %1 za %2 s")},
    {Msg::MessageLogTitle, QT_TRANSLATE_NOOP("Msg", "Zprávy programu")},
    {Msg::SimulatedUnitName, QT_TRANSLATE_NOOP("Msg", "simulovaná ŘJ")},
    {Msg::OptionHelp, QT_TRANSLATE_NOOP("Msg", "Vypíše tuto nápovědu.")},
    {Msg::OptionFileValue, QT_TRANSLATE_NOOP("Msg", "soubor")},
    {Msg::CliErrorCounters, QT_TRANSLATE_NOOP("Msg", "błendy %1: bogata %2, uboga %3")},
    {Msg::OptionLang,
     QT_TRANSLATE_NOOP(
         "Msg", "Jazyk programu: source (texty jednotky), cs, pl nebo en; jinak jazyk zvolený v okně.")},
    {Msg::LanguageUnknown, QT_TRANSLATE_NOOP("Msg", "Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.")},
    {Msg::LanguageLater, QT_TRANSLATE_NOOP("Msg", "Jiný jazyk platí od příštího spuštění programu.")},
    {Msg::WorkshopLanguage, QT_TRANSLATE_NOOP("Msg", "Jazyk programu")},
    {Msg::LanguageSource, QT_TRANSLATE_NOOP("Msg", "původní texty jednotky")},
    {Msg::OptionUserFolder,
     QT_TRANSLATE_NOOP("Msg",
                       "Pracuje ve složce ~/Dravo a při prvním spuštění ji založí s ukázkovým MORVIN.INI "
                       "(tak program spouští nabídka plochy).")},
    {Msg::UserFolderMade,
     QT_TRANSLATE_NOOP("Msg", "Program pracuje ve složce %1: je v ní nastavení MORVIN.INI a složka data.")},
    {Msg::PortInUse, QT_TRANSLATE_NOOP("Msg", "%1 (používá se)")},
    {Msg::CliExportUsage, QT_TRANSLATE_NOOP("Msg", "history export SPZ --csv SOUBOR")},
    {Msg::CliNoRestorePoint,
     QT_TRANSLATE_NOOP(
         "Msg", "nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní")},
};
}  // namespace

std::string_view messageSourceText(Msg id) {
  for (const Entry& e : kMessages)
    if (e.id == id) return e.text;
  return {};
}

std::string_view messageText(Msg id) {
  for (const Entry& e : kMessages)
    if (e.id == id) return translate("Msg", e.text);
  return {};
}

std::string message(Msg id, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> given(args);
  const std::string_view text = messageText(id);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '%' && next >= '1' && next <= '9') {
      const std::size_t n = static_cast<std::size_t>(next - '1');
      if (n < given.size()) out += given[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace dravo
