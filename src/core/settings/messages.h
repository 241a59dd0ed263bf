// Every text the program adds to the window's own captions and messages, in one table, so
// that they can be read and translated in one place. Czech, like the unit's own texts.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace dravo {

enum class Msg {
  SendsVerified,    // %1: count
  SendsDiffer,      // %1: the lines below
  SendsDifferLine,  // %1 name, %2 sent, %3 held
  NoAnswerRegisters,
  NoAnswerDiagnostics,
  NoAgreementRegisters,
  NoAgreementDiagnostics,
  LinkFailed,  // %1 device, %2 reason
  WriteFailed,
  PortFailure,
  PortCannotOpen,  // %1 device, %2 cause
  PortDialoutHint,
  DataFolderFailed,  // %1 folder, %2 reason
  FileInTheWay,
  SaveFailed,  // %1 file, %2 reason
  OpenFailed,  // %1 file, %2 reason
};

std::string_view messageText(Msg id);
// The text with %1, %2 ... replaced by the arguments in order.
std::string message(Msg id, std::initializer_list<std::string_view> args = {});

}  // namespace dravo
