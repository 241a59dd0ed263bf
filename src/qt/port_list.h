// The serial ports of the machine, as the system lists them.
#pragma once

#include <vector>

#include "core/settings/port_choice.h"

namespace dravo {

std::vector<PortIdentity> systemPorts();
// The listed port at DEVICE (links followed), or one that says only its path.
PortIdentity identityOf(const std::string& device, const std::vector<PortIdentity>& ports);

}  // namespace dravo
