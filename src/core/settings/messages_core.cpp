/*
 * Pairs each Msg id with its Czech text, for the lookup templates in messages.h to search.
 * QT_TRANSLATE_NOOP only marks a text for lupdate and leaves it as written; the translation
 * happens later, when messageText passes it on. The search goes from the top and stops at the
 * first match, so a second row with the same id would never be seen, and an id without a row gives
 * an empty text. Placeholders run from %1 to %9, and a lone percent sign needs no escape: with
 * "3", ", ztráty na lince %1 %" becomes ", ztráty na lince 3 %".
 */
#include "core/settings/messages.h"
#include "core/settings/translation.h"

namespace dravo {

namespace {
// Kept together until each moves beside its subsystem's code.
const MessageEntry<Msg> kMessages[] = {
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
    {Msg::DanglingLink, QT_TRANSLATE_NOOP("Msg", "je to odkaz, který nikam nevede")},
    {Msg::FileInTheWay, QT_TRANSLATE_NOOP("Msg", "stojí tu soubor stejného jména")},
    {Msg::SaveFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze uložit: %2")},
    {Msg::OpenFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze otevřít: %2")},
    {Msg::CauseNoSuchDevice, QT_TRANSLATE_NOOP("Msg", "zařízení neexistuje (je převodník připojen?)")},
    {Msg::CausePermissionDenied, QT_TRANSLATE_NOOP("Msg", "přístup odepřen")},
    {Msg::CauseBusy, QT_TRANSLATE_NOOP("Msg", "port používá jiný program")},
    {Msg::CauseNotASerialPort, QT_TRANSLATE_NOOP("Msg", "není to sériový port")},
    {Msg::StatusConnected, QT_TRANSLATE_NOOP("Msg", "%1: připojeno, %2")},
    {Msg::StatusLineLosses, QT_TRANSLATE_NOOP("Msg", ", ztráty na lince %1 %")},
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
    {Msg::FileReadOnly, QT_TRANSLATE_NOOP("Msg", "soubor je jen pro čtení; přepsat jej nelze")},
    {Msg::FileNotRegular, QT_TRANSLATE_NOOP("Msg", "%1 není obyčejný soubor")},
    {Msg::PlaybackDamaged,
     QT_TRANSLATE_NOOP("Msg", "Záznam %1 je poškozený na řádku %2 (%3). Přehraje se to, co je před ním.")},
    {Msg::LogColumnCount, QT_TRANSLATE_NOOP("Msg", "řádek nemá %1 sloupců")},
    {Msg::LogTimeBack, QT_TRANSLATE_NOOP("Msg", "čas v ms chybí nebo jde zpět")},
    {Msg::LogWallClock, QT_TRANSLATE_NOOP("Msg", "čas není podle ISO 8601")},
    {Msg::LogReading, QT_TRANSLATE_NOOP("Msg", "hodnota mimo 0..255")},
    {Msg::LogVolts, QT_TRANSLATE_NOOP("Msg", "napětí neodpovídá hodnotě")},
    {Msg::LogRegion, QT_TRANSLATE_NOOP("Msg", "neznámá oblast zatížení")},
    {Msg::LogEmulationCode, QT_TRANSLATE_NOOP("Msg", "kód emulace mimo 0..127")},
    {Msg::LogShown, QT_TRANSLATE_NOOP("Msg", "sloupec shown není 0 ani 1")},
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
    {Msg::CompareDiffering, QT_TRANSLATE_NOOP("Msg", "Liší se %1")},
    {Msg::CommandNoLink,
     QT_TRANSLATE_NOOP(
         "Msg",
         "Příkaz nebyl odeslán: port %1 není otevřen, ŘJ není připojena. V ŘJ se nic nezměnilo; "
         "zopakujte ho, až bude spojení obnoveno.")},
    {Msg::DifferLine, QT_TRANSLATE_NOOP("Msg", "%1: obrazovka %2, ŘJ %3\n")},
    {Msg::LanguageUnknown, QT_TRANSLATE_NOOP("Msg", "Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.")},
    {Msg::LanguageLater, QT_TRANSLATE_NOOP("Msg", "Jiný jazyk platí od příštího spuštění programu.")},
    {Msg::LanguageSource, QT_TRANSLATE_NOOP("Msg", "původní texty jednotky")},
    {Msg::UserFolderMade, QT_TRANSLATE_NOOP("Msg", "Nastavení a data: %1")},  // whole in the status line
    {Msg::PortInUse, QT_TRANSLATE_NOOP("Msg", "%1 (používá se)")},
    {Msg::LogLineTooLong, QT_TRANSLATE_NOOP("Msg", "řádek je delší než %1 znaků")},
};
}  // namespace

// The parameter has no name because its value is not used: its type alone picks this table among
// the overloads, and the caller searches the rows for the id. The MessageId concept asks for
// exactly this return type, so changing it would stop message(Msg::...) from compiling. The span
// takes its length from the array, so a new row needs no count to be updated. The array has static
// storage, which lets messageSourceText return views into its texts that stay valid as long as the
// program runs.
std::span<const MessageEntry<Msg>> messageTable(Msg) { return kMessages; }

}  // namespace dravo
