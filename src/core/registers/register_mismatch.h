// A register whose value in the unit is not the one sent to it.
#pragma once

#include <cstdint>

namespace dravo {

struct RegisterMismatch {
  int registerNumber;
  std::uint8_t sent;
  std::uint8_t held;  // what the unit reports
};

}  // namespace dravo
