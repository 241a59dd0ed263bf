/*
 * Lists the system's serial ports as plain records and matches a device path to one of them.
 */
#include "qt/port_list.h"

#include <QSerialPortInfo>
#include <filesystem>

namespace dravo {

std::vector<PortIdentity> systemPorts() {
  std::vector<PortIdentity> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
    PortIdentity p;
    p.device = info.systemLocation().toStdString();
    p.description = info.description().toStdString();
    p.manufacturer = info.manufacturer().toStdString();
    p.serialNumber = info.serialNumber().toStdString();
    // Qt returns 0 for an absent identifier, so this flag tells a real number from none; it needs
    // both.
    p.hasIds = info.hasVendorIdentifier() && info.hasProductIdentifier();
    p.vendorId = info.vendorIdentifier();
    p.productId = info.productIdentifier();
    ports.push_back(std::move(p));
  }
  return ports;
}

PortIdentity identityOf(const std::string& device, const std::vector<PortIdentity>& ports) {
  std::error_code ec;
  // Resolves links so that two paths to one device compare equal; weakly_canonical also accepts a
  // path that does not exist.
  const auto real = std::filesystem::weakly_canonical(device, ec);
  for (const PortIdentity& p : ports)
    if (p.device == device || (!ec && std::filesystem::weakly_canonical(p.device, ec) == real)) return p;
  return {device, {}, {}, {}, 0, 0, false};
}

}  // namespace dravo
