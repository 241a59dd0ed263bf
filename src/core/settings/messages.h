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

// The core's texts: the link, ports, files, recordings, the register image, the report, the
// history and the coach.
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
  ReportTitle,
  ReportDate,
  ReportDiagnostics,
  ReportErrors,
  ReportRegisters,
  CommandNoLink,  // %1 device
  // The unit behind the screen.
  DifferLine,           // %1 name, %2 on screen, %3 in the unit
  CliBadYear,           // %1 the value
  HistoryBadLocation,   // %1 the --db value, %2 why
  HistoryNoPassword,    // where the password belongs
  HistoryNotPostgres,   // the URL's scheme
  HistoryCannotOpen,    // %1 where, %2 why
  HistoryDamaged,       // %1 file, %2 where it was moved
  HistoryDamagedStays,  // %1 file, %2 why it could not be moved
  HistoryBusy,
  HistoryReadOnly,
  HistoryIoError,
  HistoryDiskFull,
  HistoryNewerSchema,  // %1 its version, %2 ours
  HistoryNotWritten,   // %1 why
  HistoryPlateKnown,   // %1 plate
  HistoryPlateMissing,
  HistoryNoChange,
  HistoryChangeCount,
  HistoryChangeLine,
  EventRead,
  EventSend,
  EventEeprom,
  EventEepromToRam,
  EventFactoryReset,
  EventDiagnostics,
  EventClearErrors,
  EventService,
  EventReport,
  EventLog,
  EventNote,
  EventDrive,
  ReportWorkshop,
  ReportVehicle,
  ReportVehicleFields,
  ReportChanges,
  ReportNoChanges,
  ReportTechnician,
  ReportSignature,
  LanguageUnknown,  // %1 the value given
  LanguageLater,
  LanguageSource,
  PortInUse,                 // %1 device
  CoachHeldAtMax,            // %1 region, %2 share at MAX, %3 MAX, %4 share lean
  CoachHeldAtMin,            // %1 region, %2 share at MIN, %3 MIN, %4 share rich
  CoachTooLittle,            // %1 region, %2 seconds driven, %3 seconds needed
  CoachProbeSilent,          // %1 seconds, %2 steps moved, %3 regions
  CoachUpsideDown,           // %1 region, %2 MIN, %3 MAX
  CoachProbeHeldEverywhere,  // %1 regions
  CoachLimitAtEnd,           // %1 region, %2 register, %3 value
  CoachTooFewFrames,         // %1 region, %2 frames, %3 frames needed
  CoachDriveEventRegion,     // %1 region, %2 clean s, %3 verdict, %4 rich, %5 lean, %6 crossings/s, %7 at a
                             // limit
  CoachBeforeAfterTitle,
  CoachBeforeAfterLine,  // %1 region, rich %2 → %3, lean %4 → %5, crossings/s %6 → %7, at a limit %8 → %9
  CoachGuideIdle,        // %1 seconds
  CoachGuideSmallLoad,  // %1 seconds
  CoachGuideLargeLoad,  // %1 seconds
  CoachGuideMaximum,    // %1 seconds
  CoachGuideJudged,
  CoachGuideFixLimits,
  CoachGuideCheckProbe,
  CoachJudgedRegions,  // %1 the regions
  CoachNoRegionJudged,
  LogLineTooLong,  // %1 characters
  CoachColumns,
  CoachVerdictTooLittle,
  CoachVerdictHealthy,
  CoachVerdictAtMax,
  CoachVerdictAtMin,
  CoachVerdictUpsideDown,
  CoachSuggestionLine,  // %1 name, %2 caption, %3 from, %4 to, %5 why
  CoachTitle,
  CoachEmulationCodes,  // %1 the codes with their names
  UserFolderMade,       // %1 folder
};

std::span<const MessageEntry<Msg>> messageTable(Msg);

}  // namespace dravo
