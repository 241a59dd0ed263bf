/*
 * Maps a step number to the address and value it sends: the date, a fixed value, then the mileage
 * from its low byte up.
 */
#include "core/diagnostics/service_record.h"

namespace dravo {

ServiceByte serviceFrameFor(int step, ServiceDate date, std::uint32_t mileage) {
  auto byte = [](long v) { return static_cast<std::uint8_t>(v & 0xFF); };
  switch (step) {
    case 0: return {0x5C, byte(date.day)};
    case 1: return {0x5D, byte(date.month)};
    // For 2024 the low byte is 232, and 232 + 48 = 280 leaves 24.
    case 2: return {0x5E, byte((date.year & 0xFF) + 0x30)};  // year - 2000, modulo 256
    case 3: return {0x5F, 4};
    case 4: return {0x59, byte(mileage)};
    case 5: return {0x5A, byte(mileage >> 8)};
    default: return {0x5B, byte(mileage >> 16)};
  }
}

EditVerdict judgeMileageText(std::string_view text) { return judgeNumberText(text, MaxMileage); }

}  // namespace dravo
