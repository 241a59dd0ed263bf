// The service record: seven ServiceFrames, 50 ms apart, with the day's date and the mileage.
#pragma once

#include <cstdint>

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

// Bytes 2 and 3 of the ServiceFrame of the given step (0..6).
ServiceByte serviceFrameFor(int step, ServiceDate date, std::uint32_t mileage);

}  // namespace dravo
