#include "core/settings/port_choice.h"

#include "core/settings/port_names.h"

namespace dravo {

std::string portToOpen(const std::string& commandLine, const std::string& remembered, bool rememberedExists,
                       const std::string& settingsFile) {
  if (!commandLine.empty()) return devicePathForPort(commandLine);
  if (!remembered.empty() && rememberedExists) return devicePathForPort(remembered);
  return devicePathForPort(settingsFile);
}

std::optional<std::string> sameAdapter(const PortIdentity& lost, std::span<const PortIdentity> now) {
  if (!lost.hasIds) return std::nullopt;  // not a USB adapter: only its own name will do
  std::optional<std::string> found;
  int sameModel = 0;
  for (const PortIdentity& p : now) {
    if (!p.hasIds || p.vendorId != lost.vendorId || p.productId != lost.productId) continue;
    if (!lost.serialNumber.empty()) {
      if (p.serialNumber == lost.serialNumber) return p.device;
      continue;
    }
    ++sameModel;
    found = p.device;
  }
  if (sameModel == 1) return found;
  return std::nullopt;  // none, or several alike that cannot be told apart
}

}  // namespace dravo
