/*
 * Reads, sets and prints single bits of register values, with masks built as powers of two.
 */
#include "core/registers/bits.h"

namespace dravo {

std::string BitText(int value) {
  std::string text(8, '0');
  for (int i = 0; i < 8; ++i) {
    text[static_cast<std::size_t>(7 - i)] = static_cast<char>('0' + (value & 1));
    value >>= 1;
  }
  return text;
}

int PowerOf(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

bool TestBit(int value, int n) { return (value & PowerOf(2, n)) != 0; }
void SetBit(int& value, int n) { value |= PowerOf(2, n); }
// For n = 7 the mask is 255 - 128 = 127.
void ClearBit(int& value, int n) { value &= 255 - PowerOf(2, n); }

}  // namespace dravo
