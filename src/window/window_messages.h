// The main window's texts: its parts, pages and dialogs (the unit behind the screen, edits and
// sends, recordings and playback, comparing, the report, the vehicles and the workshop).
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class WindowMsg {
  EditUnsent,  // %1 count
  EditUnburned,
  CloseUnsent,  // %1 count
  CloseUnburned,
  CloseCaption,
  EepromUnsent,  // %1 count
  EepromSendFirst,
  EepromWithout,
  EepromCancel,
  SendNeedsImage,
  ServiceNeedsMileage,
  Caution,
  RecordStarted,  // %1 file
  RecordStopped,  // %1 file
  RecordFailed,   // %1 file, %2 reason
  RecordStatus,   // %1 minutes:seconds
  RecordMark,     // %1 number
  ChartButton,
  ChartCannotLoad,  // %1 reason
  PlaybackOpenTitle,
  PlaybackFilter,
  PlaybackCannotRead,  // %1 file, %2 reason
  PlaybackEmpty,       // %1 file
  PlaybackStatus,      // %1 file, %2 speed, %3 position, %4 length, %5 playing or paused
  PlaybackPlaying,
  PlaybackPaused,
  BackupFailed,  // %1 folder, %2 reason
  CompareTitle,
  CompareScreen,
  CompareUnit,
  CompareFile,
  CompareNoUnitImage,
  CompareColumnNumber,
  CompareColumnName,
  CompareColumnLeft,
  CompareColumnRight,
  CompareOnlyDiffering,
  CompareCopy,
  CompareCopied,  // %1 count
  CompareExport,
  CompareImport,
  CompareFileFilter,
  TextFileFilter,
  TextCannotWrite,  // %1 file, %2 reason
  TextCannotRead,   // %1 file, %2 reason
  TextBadLine,      // %1 file, %2 line, %3 problem
  TextImported,     // %1 file, %2 count
  ReportButton,
  ReportNeedsDiagnostics,
  ReportSaved,        // %1 file
  ReportCannotSave,   // %1 file
  EepromToRamUnsent,  // %1 count
  EepromToRamDrop,
  EepromToRamKeep,
  OtherUnitCaption,
  OtherUnit,  // %1 count, %2 lines
  OtherUnitSameSettings,
  FileDiffersCaption,
  FileDiffers,  // %1 count, %2 lines
  FileDiffersTake,
  FileDiffersKeep,
  CompareBeforeInterruption,
  CompareNoBeforeInterruption,
  RestorePointNotKept,  // %1 action
  ActionSendBlock,
  ActionFactoryReset,
  ActionEepromToRam,
  ActionRamToEeprom,
  ActionRegisterWrite,
  TypedBeforeKept,   // %1 registers typed before the unit first answered
  QuestionOutdated,  // an answer came after another unit (or its settings, or the mileage) changed
  UnitUnknown,
  UnitUnknownNotice,
  UnitReadNotHad,         // the read owed after a gap could not be had
  UnitReadNotHadDropped,  // likewise, and the requests behind it were dropped
  UnitReadAgain,          // the unit's settings are read again
  OtherUnitDropped,       // requests meant for the unit before were dropped
  OtherUnitRead,          // the block read was another unit's
  ChangedElsewhereCaption,
  ChangedElsewhere,    // %1 count, %2 lines
  OtherUnitEditsKept,  // the image before, with its unsent edits, is kept for its unit
  KeptEditsCaption,
  KeptEditsOffered,  // %1 count, %2 lines
  KeptEditsTake,
  KeptEditsLeave,
  CompareKeptThisUnit,   // the image kept for the unit behind the cable
  CompareKeptOtherUnit,  // none kept for it: the image kept last, of another unit
  WriteRefusedUnknown,
  SendRefusedUnknown,
  EepromUnknown,
  ReportUnsent,  // %1 count
  ReportSendFirst,
  ReportWithout,
  ReportCancel,
  ReportReadAt,          // %1 date and time
  ReportScreenDiffered,  // %1 count
  ReportNotRead,
  VehicleUnknown,
  VehicleRecognised,
  VehicleSeveral,
  VehicleChosen,
  HistoryServiceDetail,
  VehicleForgetAsk,
  VehicleDialogTitle,
  VehicleSearchHint,
  VehicleColumns,
  VehicleFields,
  VehicleNew,
  VehicleSave,
  VehicleChoose,
  VehicleForget,
  VehicleHistory,
  VehicleWorkshop,
  DialogClose,
  HistoryOff,
  HistoryLoading,
  VehicleNotSaved,  // %1 plate
  HistoryTitle,
  HistoryColumns,
  HistoryCounters,
  HistoryCounterColumns,
  HistoryRestore,
  HistoryOpen,
  HistoryAddNote,
  HistoryRestored,
  HistoryNoVehicle,
  WorkshopTitle,
  WorkshopFields,
  WorkshopDatabaseHint,
  WorkshopDatabaseLater,
  CompareHistory,
  CompareHistoryEmpty,
  MessageLogTitle,
  SimulatedUnitName,
  WorkshopLanguage,
};

std::span<const MessageEntry<WindowMsg>> messageTable(WindowMsg);

}  // namespace dravo
