// What is wrong with a recording of a drive (datalog), for the window's playback and dravo-cli.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class LogMsg {
  PlaybackDamaged,  // %1 file, %2 line, %3 what
  ColumnCount,
  TimeBack,
  WallClock,
  Reading,
  Volts,
  Region,
  EmulationCode,
  Shown,
  Mark,
  Image,
  NoColumns,
  LineTooLong,  // %1 characters
};

std::span<const MessageEntry<LogMsg>> messageTable(LogMsg);

}  // namespace dravo
