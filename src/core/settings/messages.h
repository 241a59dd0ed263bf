// The texts the program adds to the unit's own, kept as tables: one `enum class` of ids and one
// table per subsystem (cli/cli_messages.h, window/window_messages.h, ...), each declaring
// messageTable(Id); Msg below holds the core's texts (messages_core.cpp). Written in
// Czech, like the unit's own texts, and marked for lupdate in the context "Msg"; the lookup, the
// translation (translation.h) and the %1.. substitution are here, once for every table.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace dravo {

template <typename Id>
struct MessageEntry {
  Id id;
  const char* text;  // as written in the table; marked for lupdate with QT_TRANSLATE_NOOP("Msg", ...)
};

// An id of one of the tables: an enum whose header declares its messageTable.
template <typename Id>
concept MessageId = std::is_enum_v<Id> && requires(Id id) {
  { messageTable(id) } -> std::same_as<std::span<const MessageEntry<Id>>>;
};

// SOURCE (a table's text) in the chosen language.
std::string_view translatedMessage(std::string_view source);
// TEXT with %1, %2 ... replaced by the arguments in order; a missing one is empty.
std::string substituteArguments(std::string_view text, std::initializer_list<std::string_view> args);

// As written in its table, whatever the language: for what a file carries.
template <MessageId Id>
std::string_view messageSourceText(Id id) {
  for (const MessageEntry<Id>& e : messageTable(id))
    if (e.id == id) return e.text;
  return {};
}

// In the chosen language.
template <MessageId Id>
std::string_view messageText(Id id) {
  return translatedMessage(messageSourceText(id));
}

// In the chosen language, with %1, %2 ... replaced by the arguments in order.
template <MessageId Id>
std::string message(Id id, std::initializer_list<std::string_view> args = {}) {
  return substituteArguments(messageText(id), args);
}

// The core's texts not yet in a table of their own: the link, ports, files, recordings and the
// register image.
enum class Msg {
  SendsVerified,    // %1: count
  SendsDiffer,      // %1: the lines below
  SendsDifferLine,  // %1 name, %2 sent, %3 held
  NoAnswerRegisters,
  NoAnswerDiagnostics,
  NoAgreementRegisters,
  NoAgreementDiagnostics,
  WriteFailed,
  PortFailure,
  PortCannotOpen,  // %1 device, %2 cause
  PortDialoutHint,
  DataFolderFailed,  // %1 folder, %2 reason
  FileInTheWay,
  DanglingLink,
  SaveFailed,  // %1 file, %2 reason
  OpenFailed,  // %1 file, %2 reason
  CauseNoSuchDevice,
  CausePermissionDenied,
  CauseBusy,
  CauseNotASerialPort,
  StatusConnected,     // %1 device, %2 frames a second
  StatusLineLosses,    // %1 per cent of the answers lost over the last minute
  StatusIdle,          // %1 device: open, polling off
  StatusNotAnswering,  // %1 device
  StatusReconnecting,  // %1 device
  StatusCannotOpen,    // %1 device, %2 short cause
  PortLost,            // %1 device, %2 reason
  PortBack,            // %1 device
  PortDialogTitle,
  PortColumnDevice,
  PortColumnDescription,
  PortColumnManufacturer,
  PortColumnSerial,
  PortTyped,
  FindUnit,
  FindTrying,   // %1 device
  FindFound,    // %1 device
  FindNothing,  // %1 device kept
  PortConnect,
  PortCancel,
  FileReadOnly,
  FileNotRegular,   // %1 file
  PlaybackDamaged,  // %1 file, %2 line, %3 what
  // What is wrong with a line of a recording.
  LogColumnCount,
  LogTimeBack,
  LogWallClock,
  LogReading,
  LogVolts,
  LogRegion,
  LogEmulationCode,
  LogShown,
  LogMark,
  LogImage,
  LogNoColumns,
  // The readable form of the register image.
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
  CommandNoLink,     // %1 device
  // The unit behind the screen.
  DifferLine,       // %1 name, %2 on screen, %3 in the unit
  LanguageUnknown,  // %1 the value given
  LanguageLater,
  LanguageSource,
  PortInUse,       // %1 device
  LogLineTooLong,  // %1 characters
  UserFolderMade,  // %1 folder
};

std::span<const MessageEntry<Msg>> messageTable(Msg);

}  // namespace dravo
