// dravo-cli's own texts: the help, the commands' refusals and their results.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class CliMsg {
  Help,
  HelpPorts,
  HelpRead,
  HelpWrite,
  HelpDiag,
  HelpLive,
  HelpShow,
  HelpDiff,
  HelpReset,
  HelpClearErrors,
  HelpVehicle,
  HelpHistory,
  VehicleAction,   // %1 the action given
  NoVehicle,       // %1 plate
  UsageLine,       // %1 usage
  UnknownCommand,  // %1 command
  UnknownOption,   // %1 command, %2 option
  MissingValue,    // %1 option
  FileCount,       // %1 command, %2 count
  BadSeconds,      // %1 text
  RegisterBlock,
  DiagnosticBlock,
  NoAnswer,     // %1 what
  NoAgreement,  // %1 what
  Stuck,
  DamagedFile,   // %1 file
  VerifyFailed,  // %1 count
  ResetNeedsYes,
  NoFrames,
  ErrorsLeft,
  NoPorts,
  NoRestorePoint,       // %1 reason
  WithoutRestorePoint,  // %1 reason
  OtherUnit,
  UnitSilent,     // %1 milliseconds
  StrayArgument,  // %1 command, %2 argument
  CsvCannotWrite,
  LiveKept,
  ExportUsage,
  ErrorCounters,        // %1 region, %2 rich, %3 lean
  CannotReadRecording,  // %1 file, %2 why
  NotARecording,        // %1 file
  RecordingDamaged,     // %1 file, %2 line, %3 what is wrong
  HelpCoach,
  NoVehiclesYet,
  ReadBackNotKept,  // %1 reason
  SentNotCopied,    // %1 reason
};

std::span<const MessageEntry<CliMsg>> messageTable(CliMsg);

}  // namespace dravo
