// Which serial port to open, and under which name a lost USB adapter has come back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dravo {

// A port as the system lists it.
struct PortIdentity {
  std::string device;  // full path
  std::string description, manufacturer, serialNumber;
  std::uint16_t vendorId = 0, productId = 0;
  bool hasIds = false;  // a USB adapter: vendor and product are known
};

// The port to open at start: the command line's, else the one chosen last time if its
// device is there, else the settings file's. Each is a name as the user gives it (COM2,
// ttyUSB0, a path); the answer is a device path.
std::string portToOpen(const std::string& commandLine, const std::string& remembered, bool rememberedExists,
                       const std::string& settingsFile);

// The device of the adapter that was LOST, among the ports there now: the same USB serial
// number, or, for an adapter without one, the only port with the same vendor and product.
std::optional<std::string> sameAdapter(const PortIdentity& lost, std::span<const PortIdentity> now);

}  // namespace dravo
