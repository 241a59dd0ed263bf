// The 34-byte register image: SOH, Reg1..Reg32, ETX. The same bytes travel on the wire and
// make up a configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/protocol/frames.h"

namespace dravo {

// Register numbers; byte n of the block holds register n.
namespace reg {
inline constexpr int STAVJ = 1;
inline constexpr int VychPolMotoru = 2;
inline constexpr int TPSST = 3;
inline constexpr int CasIgnLambdy = 5;
inline constexpr int HraNapLambda = 6;
inline constexpr int LAMST = 7;
inline constexpr int VolRychMin = 8;
inline constexpr int VolRychMax = 9;
inline constexpr int MalyRychMin = 10;
inline constexpr int MalyRychMax = 11;
inline constexpr int VelkyRychMin = 12;
inline constexpr int VelkyRychMax = 13;
inline constexpr int MaxRychMin = 14;
inline constexpr int MaxRychMax = 15;
inline constexpr int TPSVol = 17;
inline constexpr int TPSMaly = 18;
inline constexpr int TPSVelky = 19;
inline constexpr int VolDorMax = 21;
inline constexpr int VolDorMin = 22;
inline constexpr int MalyDorMax = 23;
inline constexpr int MalyDorMin = 24;
inline constexpr int VelkyDorMax = 25;
inline constexpr int VelkyDorMin = 26;
inline constexpr int MaxDorMax = 27;
inline constexpr int MaxDorMin = 28;
inline constexpr int Prom29 = 29;
inline constexpr int Prom32 = 32;
}  // namespace reg

// The unit accepts a single register under 0x2F + n.
constexpr std::uint8_t singleWriteAddress(int registerNumber) {
  return static_cast<std::uint8_t>(0x2F + registerNumber);
}

// Speed limits are stored as the two's-complement negation of the value shown.
constexpr std::uint8_t negated(int shown) { return static_cast<std::uint8_t>((256 - shown) & 0xFF); }
// A stored 0 would be 256, which a 0..255 edit shows as 255.
constexpr int shownSpeed(std::uint8_t stored) { return stored == 0 ? 255 : 256 - stored; }

class RegisterBlock {
 public:
  RegisterBlock() { reset(); }

  // Start state: all zero, then the two markers.
  void reset() {
    bytes_.fill(0);
    bytes_[0] = SOH;
    bytes_[BlockLength - 1] = ETX;
  }

  std::uint8_t& operator[](int registerNumber) { return bytes_[static_cast<std::size_t>(registerNumber)]; }
  std::uint8_t operator[](int registerNumber) const {
    return bytes_[static_cast<std::size_t>(registerNumber)];
  }

  // Replaces all 34 bytes, markers included; only called with a block that passed its test.
  void assign(std::span<const std::uint8_t, BlockLength> block) {
    for (std::size_t i = 0; i < BlockLength; ++i) bytes_[i] = block[i];
  }

  std::span<const std::uint8_t, BlockLength> bytes() const { return bytes_; }
  std::array<std::uint8_t, BlockLength>& raw() { return bytes_; }

 private:
  std::array<std::uint8_t, BlockLength> bytes_{};
};

}  // namespace dravo
