// Why a serial port will not open and the port chooser's texts (port_errors, port_choice and the
// window's port dialog).
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class PortMsg {
  CannotOpen,  // %1 device, %2 cause
  DialoutHint,
  CauseNoSuchDevice,
  CausePermissionDenied,
  CauseBusy,
  CauseNotASerialPort,
  DialogTitle,
  ColumnDevice,
  ColumnDescription,
  ColumnManufacturer,
  ColumnSerial,
  Typed,
  FindUnit,
  FindTrying,   // %1 device
  FindFound,    // %1 device
  FindNothing,  // %1 device kept
  Connect,
  Cancel,
  InUse,  // %1 device
};

std::span<const MessageEntry<PortMsg>> messageTable(PortMsg);

}  // namespace dravo
