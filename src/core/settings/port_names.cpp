/*
 * Turns a port name into a device path, so that COM2 gives /dev/ttyS1.
 */
#include "core/settings/port_names.h"

#include <cctype>

namespace dravo {

std::string devicePathForPort(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  if (name.size() > 3 && (name[0] == 'C' || name[0] == 'c') && (name[1] == 'O' || name[1] == 'o') &&
      (name[2] == 'M' || name[2] == 'm')) {
    bool digits = true;
    for (std::size_t i = 3; i < name.size(); ++i)
      digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
    // At most three digits, so stoi cannot overflow; COM0 and longer numbers fall through to /dev/
    // plus the name.
    if (digits && name.size() <= 6) {
      const int n = std::stoi(name.substr(3));
      if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
    }
  }
  return "/dev/" + name;
}

}  // namespace dravo
