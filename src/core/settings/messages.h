// Every text the program adds to the window's own captions and messages, by its id: one table
// (message_table.h, its entries in messages_window.cpp and messages_tools.cpp), so that they
// can be read and translated in one place. Written in Czech, like the unit's own texts;
// messageText gives them in the chosen language (translation.h).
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
  OptionSimulate,
  OptionPort,
  AppDescription,
  FileReadOnly,
  FileNotRegular,  // %1 file
  EditUnsent,      // %1 count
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
  EscapedException,  // %1 what
  UnknownException,
  SimulatorFailed,  // %1 reason
  RecordStarted,    // %1 file
  RecordStopped,    // %1 file
  RecordFailed,     // %1 file, %2 reason
  RecordStatus,     // %1 minutes:seconds
  RecordMark,       // %1 number
  OptionLog,
  OptionChart,
  OptionPlay,
  OptionDb,
  ChartTitle,
  ChartButton,
  ChartCannotLoad,  // %1 reason
  ChartLambdaAxis,
  ChartTpsAxis,
  ChartPositionAxis,
  ChartTimeAxis,
  ChartThreshold,
  ChartSpan,
  ChartPause,
  ChartResume,
  ChartRecord,
  ChartStopRecord,
  ChartMark,
  ChartOpenLog,
  ChartPlay,
  ChartPlayPause,
  ChartLeavePlayback,
  ChartCursor,  // %1 seconds, %2 lambda, %3 TPS, %4 position, %5 region
  PlaybackOpenTitle,
  PlaybackFilter,
  PlaybackCannotRead,  // %1 file, %2 reason
  PlaybackDamaged,     // %1 file, %2 line, %3 what
  PlaybackEmpty,       // %1 file
  PlaybackStatus,      // %1 file, %2 speed, %3 position, %4 length, %5 playing or paused
  PlaybackPlaying,
  PlaybackPaused,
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
  CompareDiffering,  // %1 count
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
  ReportTitle,
  ReportDate,
  ReportDiagnostics,
  ReportErrors,
  ReportRegisters,
  ReportSaved,        // %1 file
  ReportCannotSave,   // %1 file
  CommandNoLink,      // %1 device
  EepromToRamUnsent,  // %1 count
  EepromToRamDrop,
  EepromToRamKeep,
  // The unit behind the screen.
  OtherUnitCaption,
  OtherUnit,  // %1 count, %2 lines
  OtherUnitSameSettings,
  FileDiffersCaption,
  FileDiffers,  // %1 count, %2 lines
  FileDiffersTake,
  FileDiffersKeep,
  DifferLine,  // %1 name, %2 on screen, %3 in the unit
  CompareBeforeInterruption,
  CompareNoBeforeInterruption,
  RestorePointNoAnswer,  // %1 action
  RestorePointNotKept,   // %1 action
  ActionSendBlock,
  ActionFactoryReset,
  ActionEepromToRam,
  ActionRamToEeprom,
  UnitUnknown,
  UnitUnknownNotice,
  UnitReadNotHad,         // the read owed after a gap could not be had
  UnitReadNotHadDropped,  // likewise, and the requests behind it were dropped
  UnitReadAgain,          // the unit's settings are read again
  OtherUnitDropped,       // requests meant for the unit before were dropped
  OtherUnitRead,          // the block read was another unit's; the image before is kept aside
  ChangedElsewhereCaption,
  ChangedElsewhere,  // %1 count, %2 lines
  WriteRefusedUnknown,
  UnitsIndistinct,  // %1 count of vehicles
  SendRefusedUnknown,
  EepromUnknown,
  ReportUnsent,  // %1 count
  ReportSendFirst,
  ReportWithout,
  ReportCancel,
  ReportReadAt,          // %1 date and time
  ReportScreenDiffered,  // %1 count
  ReportNotRead,
  // dravo-cli
  CliHelp,
  CliHelpPorts,
  CliHelpRead,
  CliHelpWrite,
  CliHelpDiag,
  CliHelpLive,
  CliHelpShow,
  CliHelpDiff,
  CliHelpReset,
  CliHelpClearErrors,
  CliHelpVehicle,
  CliHelpHistory,
  CliVehicleAction,   // %1 the action given
  CliNoVehicle,       // %1 plate
  CliBadYear,         // %1 the value
  CliUsageLine,       // %1 usage
  CliUnknownCommand,  // %1 command
  CliUnknownOption,   // %1 command, %2 option
  CliMissingValue,    // %1 option
  CliFileCount,       // %1 command, %2 count
  CliBadSeconds,      // %1 text
  CliRegisterBlock,
  CliDiagnosticBlock,
  CliNoAnswer,     // %1 what
  CliNoAgreement,  // %1 what
  CliStuck,
  CliDamagedFile,   // %1 file
  CliVerifyFailed,  // %1 count
  CliResetNeedsYes,
  CliNoFrames,
  CliErrorsLeft,
  CliNoPorts,
  CliNoRestorePoint,       // %1 reason
  CliWithoutRestorePoint,  // %1 reason
  CliOtherUnit,
  CliUnitSilent,        // %1 milliseconds
  CliStrayArgument,     // %1 command, %2 argument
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
  HistoryDown,
  HistoryBack,
  HistoryLost,
  HistoryKeptForLater,    // %1 records
  HistoryRecordSetAside,  // %1 why, %2 the file it is kept in
  HistoryLoading,
  HistoryNotAnswering,  // %1 seconds
  VehicleNotSaved,      // %1 plate
  HistoryTitle,
  HistoryColumns,
  HistoryCounters,
  HistoryCounterColumns,
  HistoryRestore,
  HistoryOpen,
  HistoryAddNote,
  HistoryRestored,
  HistoryNoChange,
  HistoryChangeCount,
  HistoryChangeLine,
  HistoryNoVehicle,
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
  WorkshopTitle,
  WorkshopFields,
  WorkshopDatabaseHint,
  WorkshopDatabaseLater,
  ReportWorkshop,
  ReportVehicle,
  ReportVehicleFields,
  ReportChanges,
  ReportNoChanges,
  ReportTechnician,
  ReportSignature,
  CompareHistory,
  CompareHistoryEmpty,
  CliCsvCannotWrite,
  CliLiveKept,
  MessageLogTitle,
  SimulatedUnitName,
  OptionHelp,
  OptionFileValue,
  CliExportUsage,
  CliErrorCounters,  // %1 region, %2 rich, %3 lean
  OptionLang,
  LanguageUnknown,  // %1 the value given
  LanguageLater,
  WorkshopLanguage,
  LanguageSource,
  OptionUserFolder,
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
  CoachSuggestionLine,     // %1 name, %2 caption, %3 from, %4 to, %5 why
  CliCannotReadRecording,  // %1 file, %2 why
  CliNotARecording,        // %1 file
  CliRecordingDamaged,     // %1 file, %2 line, %3 what is wrong
  CliHelpCoach,
  CoachTitle,
  CoachEmulationCodes,  // %1 the codes with their names
  CoachApply,
  UserFolderMade,  // %1 folder
  CliNoVehiclesYet,
};

// In the chosen language.
std::string_view messageText(Msg id);
// As written here, whatever the language: for what a file carries.
std::string_view messageSourceText(Msg id);
// The text with %1, %2 ... replaced by the arguments in order.
std::string message(Msg id, std::initializer_list<std::string_view> args = {});

}  // namespace dravo
