// What the guarded application says of an exception that escaped an event handler.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class ToolkitMsg {
  EscapedException,  // %1 what
  UnknownException,
};

std::span<const MessageEntry<ToolkitMsg>> messageTable(ToolkitMsg);

}  // namespace dravo
