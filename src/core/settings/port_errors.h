// Why a serial port could not be opened, from the system's error number, in words a
// technician can act on.
#pragma once

#include <string>

namespace dravo {

enum class PortOpenCause { NoSuchDevice, PermissionDenied, Busy, NotASerialPort, Other };

PortOpenCause portOpenCause(int errorNumber);
// The short cause for the status line; OTHER gives the system's own text.
std::string portOpenCauseText(PortOpenCause cause, const std::string& systemText);
// The whole message: the device, the cause and, for missing rights, the mend.
std::string portOpenMessage(const std::string& device, PortOpenCause cause, const std::string& systemText);

}  // namespace dravo
