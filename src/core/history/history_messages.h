// The vehicles' history: the --db value judged, the store's failures (src/history), the timeline's
// events and changes, for the window and dravo-cli alike.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class HistoryMsg {
  BadYear,       // %1 the value
  BadLocation,   // %1 the --db value, %2 why
  NoPassword,    // where the password belongs
  NotPostgres,   // the URL's scheme
  CannotOpen,    // %1 where, %2 why
  Damaged,       // %1 file, %2 where it was moved
  DamagedStays,  // %1 file, %2 why it could not be moved
  Busy,
  ReadOnly,
  IoError,
  DiskFull,
  NewerSchema,  // %1 its version, %2 ours
  NotWritten,   // %1 why
  PlateKnown,   // %1 plate
  PlateMissing,
  NoChange,
  ChangeCount,
  ChangeLine,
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
  // The bench's history (src/history), told by the window and dravo-cli.
  Down,  // %1 why
  Back,
  Lost,             // %1 records
  KeptForLater,     // %1 records
  RecordSetAside,   // %1 why, %2 the file it is kept in
  NotAnswering,     // %1 seconds
  UnitsIndistinct,  // %1 count of vehicles
};

std::span<const MessageEntry<HistoryMsg>> messageTable(HistoryMsg);

}  // namespace dravo
