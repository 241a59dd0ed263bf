// Bit helpers for the status registers. Bit numbers are 0..7 at every call.
#pragma once

#include <string>

namespace dravo {

std::string BitText(int value);       // eight "0"/"1", most significant of the low eight bits first
int PowerOf(int base, int exponent);  // repeated multiplication; exponent <= 0 gives 1
bool TestBit(int value, int n);
void SetBit(int& value, int n);
void ClearBit(int& value, int n);  // also drops every bit above bit 7

}  // namespace dravo
