// Result codes of the unit's lambda-emulation test, carried in byte 4 of each live frame.
#pragma once

#include <cstdint>
#include <string>

namespace dravo {

inline constexpr int EmulationCodeCount = 128;

struct EmulationOutcome {
  int code;         // bit 7 cleared
  std::string hex;  // "%02X"
  bool ends;        // 5, 7, 10 and 21 end the test and read the register block back
  bool pollingOn;   // what the receive handler does with the poll timer
};

EmulationOutcome judgeEmulationCode(std::uint8_t byte);

}  // namespace dravo
