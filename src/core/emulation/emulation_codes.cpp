#include "core/emulation/emulation_codes.h"

#include <cstdio>

namespace dravo {

EmulationOutcome judgeEmulationCode(std::uint8_t byte) {
  const int code = byte & 0x7F;
  char hex[4];
  std::snprintf(hex, sizeof hex, "%02X", code);
  switch (code) {
    case 5:
    case 21: return {code, hex, true, false};  // the delay tick restarts polling 50 ms on
    case 7:
    case 10: return {code, hex, true, true};
    default: return {code, hex, false, true};
  }
}

}  // namespace dravo
