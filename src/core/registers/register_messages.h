// The register image as text (register_text), its lines of values that differ and the count
// of registers two images differ in.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class RegisterMsg {
  SendsDifferLine,  // %1 name, %2 sent, %3 held
  TextHeader,
  TextStartMarker,
  TextEndMarker,
  TextFields,
  TextUnknownRegister,  // %1 number
  TextName,             // %1 number, %2 its name, %3 the name given
  TextTwice,            // %1 number
  TextRawByte,          // %1 text
  TextMarker,           // %1 number
  TextBits,             // %1 text
  TextRange,            // %1 text
  TextNothing,
  CompareDiffering,  // %1 count
  DifferLine,        // %1 name, %2 on screen, %3 in the unit
};

std::span<const MessageEntry<RegisterMsg>> messageTable(RegisterMsg);

}  // namespace dravo
