#include "core/settings/messages.h"

#include <vector>

namespace dravo {

namespace {
struct Entry {
  Msg id;
  const char* text;
};

const Entry kMessages[] = {
    {Msg::SendsVerified, "Ověřeno: ŘJ drží všechny odeslané hodnoty (%1)."},
    {Msg::SendsDiffer,
     "ŘJ nedrží všechny odeslané hodnoty:\n\n%1\nNa obrazovce jsou nyní hodnoty, které ŘJ drží."},
    {Msg::SendsDifferLine, "%1: odesláno %2, v ŘJ %3\n"},
    {Msg::NoAnswerRegisters, "ŘJ neodpověděla na čtení registrů. Údaje na obrazovce se nezměnily."},
    {Msg::NoAnswerDiagnostics, "ŘJ neodpověděla na čtení diagnostiky. Údaje na obrazovce se nezměnily."},
    {Msg::NoAgreementRegisters,
     "Registry přečtené z ŘJ se třikrát neshodly (rušení na vedení?). Údaje na obrazovce se nezměnily."},
    {Msg::NoAgreementDiagnostics,
     "Diagnostika přečtená z ŘJ se třikrát neshodla (rušení na vedení?). Údaje na obrazovce se nezměnily."},
    {Msg::WriteFailed, "zápis na port selhal"},
    {Msg::PortFailure, "chyba sériového portu"},
    {Msg::PortCannotOpen, "Sériový port %1 nelze otevřít: %2"},
    {Msg::PortDialoutHint,
     "Uživatel musí být členem skupiny dialout: sudo usermod -aG dialout $USER, pak se znovu přihlásit."},
    {Msg::DataFolderFailed, "Složku %1 nelze vytvořit: %2"},
    {Msg::FileInTheWay, "stojí tu soubor stejného jména"},
    {Msg::SaveFailed, "Soubor %1 nelze uložit: %2"},
    {Msg::OpenFailed, "Soubor %1 nelze otevřít: %2"},
    {Msg::CauseNoSuchDevice, "zařízení neexistuje (je převodník připojen?)"},
    {Msg::CausePermissionDenied, "přístup odepřen"},
    {Msg::CauseBusy, "port používá jiný program"},
    {Msg::CauseNotASerialPort, "není to sériový port"},
    {Msg::StatusConnected, "%1: připojeno, %2 rámců/s"},
    {Msg::StatusIdle, "%1: připojeno, dotazování vypnuto"},
    {Msg::StatusNotAnswering, "%1: ŘJ neodpovídá"},
    {Msg::StatusReconnecting, "%1: port ztracen, obnovuji spojení…"},
    {Msg::StatusCannotOpen, "%1: port nelze otevřít (%2)"},
    {Msg::PortLost, "Port %1 ztracen: %2. Spojení se obnovuje každou sekundu."},
    {Msg::PortBack, "Spojení na %1 obnoveno."},
    {Msg::PortDialogTitle, "Sériový port"},
    {Msg::PortColumnDevice, "Zařízení"},
    {Msg::PortColumnDescription, "Popis"},
    {Msg::PortColumnManufacturer, "Výrobce"},
    {Msg::PortColumnSerial, "Sériové číslo"},
    {Msg::PortTyped, "Port (COMn, ttyUSB0 nebo cesta):"},
    {Msg::FindUnit, "Najít jednotku"},
    {Msg::FindTrying, "Zkouším %1…"},
    {Msg::FindFound, "ŘJ odpověděla na %1."},
    {Msg::FindNothing, "Na žádném jiném portu ŘJ neodpověděla; zůstává %1."},
    {Msg::PortConnect, "Připojit"},
    {Msg::PortCancel, "Zrušit"},
    {Msg::OptionSimulate, "Spustí simulovanou jednotku na pseudoterminálu a připojí se k ní."},
    {Msg::OptionPort, "Sériový port místo portu z MORVIN.INI (COM2, ttyUSB0, /dev/...)."},
    {Msg::AppDescription, "Servisní nástroj pro LPG lambda regulátor. Čte MORVIN.INI z pracovního adresáře."},
    {Msg::FileReadOnly, "soubor je jen pro čtení; přepsat jej nelze"},
    {Msg::FileNotRegular, "%1 není obyčejný soubor"},
    {Msg::EditUnsent, "Neodeslané změny: %1"},
    {Msg::EditUnburned, "Změny v RAM ŘJ nejsou v EEPROM"},
    {Msg::CloseUnsent, "Neodeslané změny (%1) se ztratí. Přesto ukončit?"},
    {Msg::CloseUnburned,
     "Změny odeslané do RAM ŘJ nejsou uloženy do EEPROM; po vypnutí zapalování se ztratí. Přesto ukončit?"},
    {Msg::CloseCaption, "Ukončit"},
    {Msg::EepromUnsent, "Obraz má neodeslané změny (%1). Odeslat je do ŘJ, a pak uložit RAM do EEPROM?"},
    {Msg::EepromSendFirst, "Odeslat a uložit"},
    {Msg::EepromWithout, "Uložit bez nich"},
    {Msg::EepromCancel, "Zrušit"},
    {Msg::SendNeedsImage,
     "Obraz registrů nebyl načten z ŘJ ani ze souboru. Nejdříve načtěte ŘJ nebo otevřete soubor."},
    {Msg::ServiceNeedsMileage,
     "Stav tachometru není znám. Načtěte diagnostiku z ŘJ nebo stav tachometru zadejte."},
    {Msg::Caution, "Pozor"},
    {Msg::EscapedException, "Neočekávaná chyba: %1\nProgram pracuje dál."},
    {Msg::UnknownException, "neznámá výjimka"},
    {Msg::SimulatorFailed, "pro simulovanou jednotku nelze otevřít pseudoterminál: %1"},
    {Msg::RecordStarted, "Záznam do %1 běží."},
    {Msg::RecordStopped, "Záznam uložen do %1."},
    {Msg::RecordFailed, "Do záznamu %1 nelze psát: %2. Záznam se zastavil; co bylo zapsáno, zůstává."},
    {Msg::RecordStatus, "● Záznam %1"},
    {Msg::RecordMark, "Značka %1"},
    {Msg::OptionLog, "Zaznamenává živé hodnoty od startu do souboru CSV."},
    {Msg::OptionChart, "Otevře po startu okno grafu."},
    {Msg::OptionPlay, "Po startu přehraje záznam jízdy (CSV) v okně grafu."},
    {Msg::ChartTitle, "Dravo – graf živých hodnot"},
    {Msg::ChartButton, "Graf (Ctrl+G)"},
    {Msg::ChartCannotLoad, "Okno grafu nelze otevřít: %1"},
    {Msg::ChartLambdaAxis, "lambda [V]"},
    {Msg::ChartTpsAxis, "TPS [V]"},
    {Msg::ChartPositionAxis, "poloha krokového motoru"},
    {Msg::ChartTimeAxis, "čas [s]"},
    {Msg::ChartThreshold, "práh"},
    {Msg::ChartSpan, "Rozsah:"},
    {Msg::ChartPause, "Pozastavit graf"},
    {Msg::ChartResume, "Pokračovat"},
    {Msg::ChartRecord, "● Nahrávat"},
    {Msg::ChartStopRecord, "■ Zastavit záznam"},
    {Msg::ChartMark, "Značka (Ctrl+M)"},
    {Msg::ChartOpenLog, "Přehrát záznam…"},
    {Msg::ChartPlay, "▶ Přehrát"},
    {Msg::ChartPlayPause, "❚❚ Pozastavit"},
    {Msg::ChartLeavePlayback, "Zpět na živá data"},
    {Msg::ChartCursor, "%1 s:  lambda %2,  TPS %3,  poloha %4,  %5"},
    {Msg::PlaybackOpenTitle, "Přehrát záznam"},
    {Msg::PlaybackFilter, "Záznamy jízdy (*.csv);;Všechny soubory (*)"},
    {Msg::PlaybackCannotRead, "Záznam %1 nelze přečíst: %2"},
    {Msg::PlaybackDamaged, "Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním."},
    {Msg::PlaybackEmpty, "Záznam %1 neobsahuje žádné živé hodnoty."},
    {Msg::PlaybackStatus, "Přehrává se záznam %1 (%2×, %3 / %4, %5); dotazování ŘJ stojí"},
    {Msg::PlaybackPlaying, "běží"},
    {Msg::PlaybackPaused, "pozastaveno"},
    {Msg::LogColumnCount, "řádek nemá 9 sloupců"},
    {Msg::LogTimeBack, "čas v ms chybí nebo jde zpět"},
    {Msg::LogWallClock, "čas není podle ISO 8601"},
    {Msg::LogReading, "hodnota mimo 0..255"},
    {Msg::LogVolts, "napětí neodpovídá hodnotě"},
    {Msg::LogRegion, "neznámá oblast zatížení"},
    {Msg::LogEmulationCode, "kód emulace mimo 0..127"},
    {Msg::LogMark, "značku nelze přečíst"},
    {Msg::LogImage, "obraz registrů nelze přečíst"},
    {Msg::LogNoColumns, "chybí řádek se jmény sloupců"},
    {Msg::TextHeader, "# Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)"},
    {Msg::TextStartMarker, "začátek"},
    {Msg::TextEndMarker, "konec"},
    {Msg::TextFields, "řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem"},
    {Msg::TextUnknownRegister, "neznámý registr %1"},
    {Msg::TextName, "registr %1 se jmenuje „%2“, ne „%3“"},
    {Msg::TextTwice, "registr %1 je uveden dvakrát"},
    {Msg::TextRawByte, "bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)"},
    {Msg::TextMarker, "značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)"},
    {Msg::TextBits, "hodnota „%1“ není osm bitů 0 a 1"},
    {Msg::TextRange, "hodnota „%1“ není celé číslo 0 až 255"},
    {Msg::TextNothing, "text neobsahuje žádný registr"},
    {Msg::BackupFailed, "Zálohu registrů do %1 nelze zapsat: %2"},
    {Msg::CompareTitle, "Porovnání obrazů registrů"},
    {Msg::CompareScreen, "obraz na obrazovce"},
    {Msg::CompareUnit, "poslední čtení z ŘJ"},
    {Msg::CompareFile, "soubor…"},
    {Msg::CompareNoUnitImage, "Z ŘJ zatím nebyl načten žádný blok registrů."},
    {Msg::CompareColumnNumber, "č."},
    {Msg::CompareColumnName, "registr"},
    {Msg::CompareColumnLeft, "vlevo"},
    {Msg::CompareColumnRight, "vpravo"},
    {Msg::CompareDiffering, "Liší se registrů: %1"},
    {Msg::CompareOnlyDiffering, "jen rozdíly"},
    {Msg::CompareCopy, "Převzít zaškrtnuté zleva do obrazu na obrazovce"},
    {Msg::CompareCopied, "Převzato registrů: %1 (zatím neodeslané)"},
    {Msg::CompareExport, "Uložit levý obraz jako text…"},
    {Msg::CompareImport, "Načíst text do obrazu na obrazovce…"},
    {Msg::CompareFileFilter, "Konfigurační soubory (*.cfg);;Všechny soubory (*)"},
    {Msg::TextFileFilter, "Obraz registrů jako text (*.txt);;Všechny soubory (*)"},
    {Msg::TextCannotWrite, "Do %1 nelze zapsat: %2"},
    {Msg::TextCannotRead, "%1 nelze přečíst: %2"},
    {Msg::TextBadLine, "%1, řádek %2: %3. Obraz registrů zůstal beze změny."},
    {Msg::TextImported, "Obraz registrů převzat z %1: změněno registrů %2 (zatím neodeslané)."},
    {Msg::ReportButton, "servisní zpráva (PDF)"},
    {Msg::ReportNeedsDiagnostics, "Pro servisní zprávu načtěte nejdříve diagnostiku z ŘJ (odczytanie)."},
    {Msg::ReportTitle, "Servisní zpráva – řídicí jednotka LPG"},
    {Msg::ReportDate, "Datum"},
    {Msg::ReportDiagnostics, "Diagnostika jednotky"},
    {Msg::ReportErrors, "Počty chyb podle oblasti zatížení"},
    {Msg::ReportRegisters, "Nastavení jednotky (obraz registrů)"},
    {Msg::ReportSaved, "Servisní zpráva uložena do %1."},
    {Msg::ReportCannotSave, "Servisní zprávu %1 nelze uložit."},
    {Msg::CommandNoLink,
     "Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; "
     "zopakujte ho, až bude spojení obnoveno."},
    {Msg::EepromToRamUnsent,
     "Obraz má neodeslané změny (%1). EEPROM -> RAM vrátí do RAM ŘJ hodnoty z EEPROM a ukáže je. "
     "Změny zahodit, nebo je ponechat jako neodeslané nad hodnotami z EEPROM?"},
    {Msg::EepromToRamDrop, "Zahodit změny"},
    {Msg::EepromToRamKeep, "Ponechat jako neodeslané"},
    {Msg::OtherUnitCaption, "Jiná řídicí jednotka"},
    {Msg::OtherUnit,
     "ŘJ na portu drží jiné nastavení, než jaké o ní program naposledy věděl (jiný vůz, nebo "
     "ho změnil jiný program). Liší se registrů: %1.\n\n%2\n"
     "Na obrazovce je nyní nastavení této ŘJ. Předchozí obraz i s neodeslanými změnami je v "
     "porovnání (Ctrl+D) jako „před přerušením“; do ŘJ se z něj nic neodešle, dokud ho "
     "nepřevezmete."},
    {Msg::FileDiffersCaption, "ŘJ drží jiné nastavení než obraz na obrazovce"},
    {Msg::FileDiffers,
     "Obraz na obrazovce (soubor nebo text) se od nastavení ŘJ liší v registrech: %1.\n\n%2\n"
     "Převzít nastavení ŘJ, nebo ponechat obraz na obrazovce (jeho odlišnosti jako neodeslané "
     "změny)?"},
    {Msg::FileDiffersTake, "Převzít nastavení ŘJ"},
    {Msg::FileDiffersKeep, "Ponechat obraz (neodeslané změny)"},
    {Msg::DifferLine, "%1: obrazovka %2, ŘJ %3\n"},
    {Msg::CompareBeforeInterruption, "před přerušením"},
    {Msg::CompareNoBeforeInterruption, "Žádný obraz před přerušením spojení."},
    {Msg::RestorePointNoAnswer,
     "ŘJ neodpověděla na čtení nastavení, které se před %1 ukládá jako záloha.\n"
     "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit."},
    {Msg::RestorePointNotKept,
     "Nastavení ŘJ se před %1 nepodařilo uložit jako zálohu do data/zaloha.\n"
     "Pokračovat bez zálohy? Dosavadní nastavení ŘJ pak nepůjde obnovit."},
    {Msg::ActionSendBlock, "odesláním obrazu"},
    {Msg::ActionFactoryReset, "továrním resetem"},
    {Msg::ActionEepromToRam, "kopií EEPROM -> RAM"},
    {Msg::ActionRamToEeprom, "uložením RAM do EEPROM"},
    {Msg::UnitUnknown, "co drží ŘJ, není známo"},
    {Msg::UnitUnknownNotice,
     "ŘJ neodpověděla na kontrolní čtení po posledním příkazu (odeslání, kopie nebo reset): co "
     "nyní drží, není známo. Čtení se každou sekundu opakuje; do té doby nelze odeslat celý obraz."},
    {Msg::SendRefusedUnknown,
     "Co drží ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Celý obraz "
     "lze odeslat, až ŘJ znovu odpoví a její nastavení se načte."},
    {Msg::EepromUnknown,
     "Co drží RAM ŘJ, není známo: po posledním příkazu neodpověděla na kontrolní čtení. Do "
     "EEPROM by se uložily hodnoty, které obrazovka neukazuje. Přesto uložit RAM do EEPROM?"},
    {Msg::ReportUnsent,
     "Obraz na obrazovce má neodeslané změny (%1). Zpráva uvádí nastavení, které drží ŘJ."},
    {Msg::ReportSendFirst, "Odeslat je, pak zprávu"},
    {Msg::ReportWithout, "Zpráva bez nich"},
    {Msg::ReportCancel, "Zrušit"},
    {Msg::ReportReadAt, "načteno z ŘJ %1"},
    {Msg::ReportScreenDiffered, "Obraz na obrazovce se od tohoto nastavení lišil (neodeslané změny: %1)."},
    {Msg::ReportNotRead, "Nastavení z ŘJ nebylo načteno: uveden je obraz na obrazovce."},
    {Msg::CliHelp,
     "dravo-cli: řídicí jednotka LPG bez okna.\n\n"
     "Použití: dravo-cli PŘÍKAZ [VOLBY]   (dravo-cli PŘÍKAZ --help: volby příkazu)\n\n"
     "Příkazy:\n%1\n"
     "Port: --port, jinak MORVIN.INI v pracovní složce, jinak COM2 (/dev/ttyS1).\n"
     "Návratový kód: 0 hotovo, 1 ŘJ neodpověděla nebo kontrola selhala (diff: obrazy se liší),\n"
     "2 chybné použití nebo soubor, 3 port nelze otevřít.\n"},
    {Msg::CliHelpPorts, "sériové porty počítače s popisem a USB identifikací"},
    {Msg::CliHelpRead, "načte blok registrů (dvě shodná čtení) do *.cfg, bez -o jako text"},
    {Msg::CliHelpWrite,
     "odešle obraz ze *.cfg a zkontroluje ho čtením; --eeprom pak RAM do EEPROM; nastavení ŘJ\n"
     "      se předtím uloží do data/zaloha (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)"},
    {Msg::CliHelpDiag, "diagnostický blok jako na stránce diagnostiky; --json pro stroje"},
    {Msg::CliHelpLive, "živé hodnoty, řádek na rámec; --csv ve sloupcích záznamu jízdy"},
    {Msg::CliHelpShow, "obraz registrů ze *.cfg jako text"},
    {Msg::CliHelpDiff, "porovná dva *.cfg a vypíše registry, které se liší; kód 1, liší-li se, jinak 0"},
    {Msg::CliHelpReset,
     "tovární RESET ŘJ; bez --yes odmítnut; nastavení ŘJ se předtím uloží do data/zaloha\n"
     "      (nejde-li to: kód 1, s --no-backup pokračuje bez zálohy)"},
    {Msg::CliHelpClearErrors, "smaže počty chyb v ŘJ a zkontroluje je čtením diagnostiky"},
    {Msg::CliHelpVehicle,
     "vozidla v historii: add založí vozidlo a vypíše jeho číslo, list je vypíše, show ukáže jedno, "
     "forget smaže jméno a telefon zákazníka (technická historie zůstane)"},
    {Msg::CliHelpHistory,
     "události vozidla v časovém pořadí (čtení, odeslání, kopie do EEPROM, reset, diagnostika…)"},
    {Msg::CliVehicleAction, "neznámá akce „%1“: add, list, show nebo forget"},
    {Msg::CliNoVehicle, "vozidlo s SPZ %1 v historii není"},
    {Msg::CliBadYear, "rok výroby „%1“ není rok (1900 až 2100)"},
    {Msg::CliUsageLine, "Použití: dravo-cli %1"},
    {Msg::CliUnknownCommand, "neznámý příkaz „%1“ (dravo-cli --help vypíše příkazy)"},
    {Msg::CliUnknownOption, "%1: neznámá volba „%2“"},
    {Msg::CliMissingValue, "volba %1 potřebuje hodnotu"},
    {Msg::CliFileCount, "%1 potřebuje souborů: %2"},
    {Msg::CliBadSeconds, "--seconds „%1“ není celé číslo 1 až 86400"},
    {Msg::CliRegisterBlock, "čtení registrů"},
    {Msg::CliDiagnosticBlock, "čtení diagnostiky"},
    {Msg::CliNoAnswer, "ŘJ neodpověděla na %1"},
    {Msg::CliNoAgreement, "dvě čtení se neshodla (%1): spojení je rušené"},
    {Msg::CliStuck, "ŘJ nedokončila výměnu včas"},
    {Msg::CliDamagedFile, "%1: poškozený konfigurační soubor (má 34 bajtů, první 0x01, poslední 0x03)"},
    {Msg::CliVerifyFailed, "ŘJ nedrží všechny odeslané hodnoty (%1)"},
    {Msg::CliResetNeedsYes, "tovární RESET přepíše nastavení ŘJ; potvrďte ho volbou --yes"},
    {Msg::CliNoFrames, "ŘJ neposlala žádné živé hodnoty"},
    {Msg::CliErrorsLeft, "počty chyb po smazání nejsou nulové"},
    {Msg::CliNoPorts, "počítač nemá žádný sériový port"},
    {Msg::CliStrayArgument, "%1: nadbytečný argument „%2“"},
    {Msg::CliUnitSilent, "ŘJ přestala odpovídat: žádné živé hodnoty po %1 ms"},
    {Msg::HistoryBadLocation, "databáze %1 nelze použít: %2"},
    {Msg::HistoryNoPassword,
     "heslo do adresy nepatří: program ho nikam neukládá; dejte ho do PGPASSWORD nebo ~/.pgpass"},
    {Msg::HistoryNotPostgres, "adresa serveru má tvar postgresql://UŽIVATEL@POČÍTAČ:PORT/DATABÁZE"},
    {Msg::HistoryCannotOpen, "historii vozidel (%1) nelze otevřít: %2. Práce s ŘJ jde dál bez historie."},
    {Msg::HistoryDamaged, "soubor historie %1 je poškozený: byl přesunut do %2 a začíná nová historie"},
    {Msg::HistoryNewerSchema, "historii zapsala novější verze programu (schéma %1, tento program zná %2)"},
    {Msg::HistoryNotWritten, "do historie nelze zapsat: %1"},
    {Msg::HistoryPlateKnown, "vozidlo s SPZ %1 už v historii je"},
    {Msg::HistoryPlateMissing, "SPZ vozidla chybí"},
    {Msg::CliNoRestorePoint,
     "nastavení ŘJ nelze před změnou uložit jako zálohu (%1); --no-backup pokračuje bez ní"},
};
}  // namespace

std::string_view messageText(Msg id) {
  for (const Entry& e : kMessages)
    if (e.id == id) return e.text;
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
