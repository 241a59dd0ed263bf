/*
 * Pairs each RegisterMsg with its Czech source text, for the readable register file, its reading
 * errors and the lines of differing values.
 */
#include "core/registers/register_messages.h"

#include "core/settings/translation.h"

namespace dravo {

namespace {
// Some texts are more than wording. TextHeader starts with '#' so that readRegisterText skips it,
// and a translation has to keep that. The source texts of TextStartMarker and TextEndMarker are
// the row names written to files, so rewording them changes which files read back. SendsDifferLine
// and DifferLine end in a newline because registerValueLines joins them without a separator.
const MessageEntry<RegisterMsg> kMessages[] = {
    {RegisterMsg::SendsDifferLine, QT_TRANSLATE_NOOP("Msg", "%1: odesláno %2, v ŘJ %3\n")},
    {RegisterMsg::TextHeader,
     QT_TRANSLATE_NOOP("Msg", "# Dravo: obraz registrů (číslo, jméno, hodnota jak ji ukazuje okno, bajt)")},
    {RegisterMsg::TextStartMarker, QT_TRANSLATE_NOOP("Msg", "začátek")},
    {RegisterMsg::TextEndMarker, QT_TRANSLATE_NOOP("Msg", "konec")},
    {RegisterMsg::TextFields,
     QT_TRANSLATE_NOOP("Msg", "řádek má mít číslo, jméno, hodnotu a bajt oddělené tabulátorem")},
    {RegisterMsg::TextUnknownRegister, QT_TRANSLATE_NOOP("Msg", "neznámý registr %1")},
    {RegisterMsg::TextName, QT_TRANSLATE_NOOP("Msg", "registr %1 se jmenuje „%2“, ne „%3“")},
    {RegisterMsg::TextTwice, QT_TRANSLATE_NOOP("Msg", "registr %1 je uveden dvakrát")},
    {RegisterMsg::TextRawByte, QT_TRANSLATE_NOOP("Msg", "bajt „%1“ nelze přečíst (má být 0x00 až 0xFF)")},
    {RegisterMsg::TextMarker,
     QT_TRANSLATE_NOOP("Msg", "značka bloku %1 má hodnotu „-“ a bajt 0x01 (řádek 0) nebo 0x03 (řádek 33)")},
    {RegisterMsg::TextBits, QT_TRANSLATE_NOOP("Msg", "hodnota „%1“ není osm bitů 0 a 1")},
    {RegisterMsg::TextRange, QT_TRANSLATE_NOOP("Msg", "hodnota „%1“ není celé číslo 0 až 255")},
    {RegisterMsg::TextNothing, QT_TRANSLATE_NOOP("Msg", "text neobsahuje žádný registr")},
    {RegisterMsg::CompareDiffering, QT_TRANSLATE_NOOP("Msg", "Liší se %1")},
    {RegisterMsg::DifferLine, QT_TRANSLATE_NOOP("Msg", "%1: obrazovka %2, ŘJ %3\n")},
};
}  // namespace

std::span<const MessageEntry<RegisterMsg>> messageTable(RegisterMsg) { return kMessages; }

}  // namespace dravo
