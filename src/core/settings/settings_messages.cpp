/*
 * Supplies the source texts for trouble with files and folders and for the choice of language, as
 * a table found through the SettingsMsg overload of messageTable.
 */
#include "core/settings/settings_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Some entries are whole messages and others only reasons that fill %2 of another. FileInTheWay
// inside DataFolderFailed, for the folder /home/u/Dravo, reads "Složku /home/u/Dravo nelze
// vytvořit: stojí tu soubor stejného jména".
const MessageEntry<SettingsMsg> kMessages[] = {
    {SettingsMsg::DataFolderFailed, QT_TRANSLATE_NOOP("Msg", "Složku %1 nelze vytvořit: %2")},
    {SettingsMsg::FileInTheWay, QT_TRANSLATE_NOOP("Msg", "stojí tu soubor stejného jména")},
    {SettingsMsg::DanglingLink, QT_TRANSLATE_NOOP("Msg", "je to odkaz, který nikam nevede")},
    {SettingsMsg::SaveFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze uložit: %2")},
    {SettingsMsg::OpenFailed, QT_TRANSLATE_NOOP("Msg", "Soubor %1 nelze otevřít: %2")},
    {SettingsMsg::FileReadOnly, QT_TRANSLATE_NOOP("Msg", "soubor je jen pro čtení; přepsat jej nelze")},
    {SettingsMsg::FileNotRegular, QT_TRANSLATE_NOOP("Msg", "%1 není obyčejný soubor")},
    {SettingsMsg::LanguageUnknown,
     QT_TRANSLATE_NOOP("Msg", "Neznámý jazyk „%1“: zadejte source, cs, pl nebo en.")},
    {SettingsMsg::LanguageLater, QT_TRANSLATE_NOOP("Msg", "Jiný jazyk platí od příštího spuštění programu.")},
    {SettingsMsg::LanguageSource, QT_TRANSLATE_NOOP("Msg", "původní texty jednotky")},
    {SettingsMsg::UserFolderMade,
     QT_TRANSLATE_NOOP("Msg", "Nastavení a data: %1")},  // whole in the status line
};
}  // namespace

// The parameter has no name because only its type matters, in choosing between the message tables.
std::span<const MessageEntry<SettingsMsg>> messageTable(SettingsMsg) { return kMessages; }

}  // namespace dravo
