// The service record: seven ServiceFrames, 50 ms apart, with the day's date and the mileage.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/registers/register_rules.h"

namespace dravo {

struct ServiceDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline constexpr int ServiceFrameCount = 7;
inline constexpr std::uint32_t MaxMileage = 0xFFFFFF;  // three bytes on the wire

struct ServiceByte {
  std::uint8_t address;
  std::uint8_t value;
};

// A typed mileage: a text that is not a whole number becomes "0" with a beep, a negative one
// 0, and one that three bytes cannot hold the largest that they can.
EditVerdict judgeMileageText(std::string_view text);

// Bytes 2 and 3 of the ServiceFrame of the given step (0..6).
ServiceByte serviceFrameFor(int step, ServiceDate date, std::uint32_t mileage);

}  // namespace dravo
