/*
 * Sorts error numbers into a few causes, then words each cause for the status line or a full
 * message. The cause is passed along with the system's text, which is used only when no cause of
 * our own fits.
 */
#include "core/settings/port_errors.h"

#include <cerrno>

#include "core/settings/messages.h"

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
    default: return PortOpenCause::Other;
  }
}

std::string portOpenCauseText(PortOpenCause cause, const std::string& systemText) {
  switch (cause) {
    case PortOpenCause::NoSuchDevice: return message(Msg::CauseNoSuchDevice);
    case PortOpenCause::PermissionDenied: return message(Msg::CausePermissionDenied);
    case PortOpenCause::Busy: return message(Msg::CauseBusy);
    case PortOpenCause::NotASerialPort: return message(Msg::CauseNotASerialPort);
    case PortOpenCause::Other: break;
  }
  // Other leaves the switch and ends here, as would a value outside the enumerators.
  return systemText;
}

std::string portOpenMessage(const std::string& device, PortOpenCause cause, const std::string& systemText) {
  std::string text = message(Msg::PortCannotOpen, {device, portOpenCauseText(cause, systemText)});
  // Only missing rights get a second paragraph, set off by a blank line.
  if (cause == PortOpenCause::PermissionDenied) text += "\n\n" + message(Msg::PortDialoutHint);
  return text;
}

}  // namespace dravo
