// The link's and the connection's texts: sends read back, reads the unit did not answer or
// agree on, the line failing, the status line's words.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class LinkMsg {
  SendsVerified,  // %1: count
  SendsDiffer,    // %1: the lines below
  NoAnswerRegisters,
  NoAnswerDiagnostics,
  NoAgreementRegisters,
  NoAgreementDiagnostics,
  WriteFailed,
  PortFailure,
  StatusConnected,     // %1 device, %2 frames a second
  StatusLineLosses,    // %1 per cent of the answers lost over the last minute
  StatusIdle,          // %1 device: open, polling off
  StatusNotAnswering,  // %1 device
  StatusReconnecting,  // %1 device
  StatusCannotOpen,    // %1 device, %2 short cause
  PortLost,            // %1 device, %2 reason
  PortBack,            // %1 device
  CommandNoLink,       // %1 device
};

std::span<const MessageEntry<LinkMsg>> messageTable(LinkMsg);

}  // namespace dravo
