// Port names from the settings file on Linux: COMn is /dev/ttyS(n-1), a bare name lives
// under /dev/, a path stands as it is.
#pragma once

#include <string>

namespace dravo {

std::string devicePathForPort(const std::string& portName);

}  // namespace dravo
