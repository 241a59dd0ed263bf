/*
 * Maps the error number of a failed open to one of five causes, and a cause to the words shown.
 * The full message is built around the same short text that stands alone elsewhere, so the two
 * agree.
 */
#include "core/settings/port_errors.h"

#include <cerrno>

#include "core/settings/port_messages.h"

namespace dravo {

PortOpenCause portOpenCause(int e) {
  switch (e) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return PortOpenCause::NoSuchDevice;
    case EACCES:
    case EPERM: return PortOpenCause::PermissionDenied;
    case EBUSY: return PortOpenCause::Busy;
    case ENOTTY: return PortOpenCause::NotASerialPort;
    // A number not listed, EIO for example, becomes Other, and the caller's systemText is then
    // shown unchanged.
    default: return PortOpenCause::Other;
  }
}

std::string portOpenCauseText(PortOpenCause cause, const std::string& systemText) {
  switch (cause) {
    case PortOpenCause::NoSuchDevice: return message(PortMsg::CauseNoSuchDevice);
    case PortOpenCause::PermissionDenied: return message(PortMsg::CausePermissionDenied);
    case PortOpenCause::Busy: return message(PortMsg::CauseBusy);
    case PortOpenCause::NotASerialPort: return message(PortMsg::CauseNotASerialPort);
    case PortOpenCause::Other: break;
  }
  return systemText;
}

std::string portOpenMessage(const std::string& device, PortOpenCause cause, const std::string& systemText) {
  std::string text = message(PortMsg::CannotOpen, {device, portOpenCauseText(cause, systemText)});
  // EACCES and EPERM both arrive here as PermissionDenied. The other causes get no hint.
  if (cause == PortOpenCause::PermissionDenied) text += "\n\n" + message(PortMsg::DialoutHint);
  return text;
}

}  // namespace dravo
