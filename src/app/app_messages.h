// The dravo program's command line: its options and what stops it before the window opens.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class AppMsg {
  OptionSimulate,
  OptionPort,
  Description,
  SimulatorFailed,  // %1 reason
  OptionLog,
  OptionChart,
  OptionPlay,
  OptionDb,
  OptionHelp,
  OptionFileValue,
  OptionLang,
  OptionUserFolder,
};

std::span<const MessageEntry<AppMsg>> messageTable(AppMsg);

}  // namespace dravo
