// The register image in a form a person reads: one row per register with its screen name,
// its value as the window shows it and its raw byte. The compare table, the readable text
// file and the service report are made of these rows.
//
//   # Dravo: obraz registrů
//   0	začátek	-	0x01
//   6	granica lambdy	25	0x19
//   11	LAMST	00110110	0x36
//   33	konec	-	0x03
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/registers/register_block.h"
#include "core/registers/register_messages.h"
#include "core/registers/register_mismatch.h"

namespace dravo {

using RegisterNames = std::array<std::string, 33>;  // the settings file's names, 1..32
using RegisterImage = std::array<std::uint8_t, BlockLength>;

struct RegisterRow {
  int number = 0;       // 0 and 33: the block's markers
  std::string name;     // the screen's caption
  std::string shown;    // as the window shows it; "-" for the markers, eight bits for LAMST/TPSST
  std::string meaning;  // LAMST and TPSST: what their bits mean, as the status page names them
  std::uint8_t raw = 0;
};

std::string rawByteText(std::uint8_t raw);          // "0x1F"
RegisterImage imageOf(const RegisterBlock& block);  // the image's 34 bytes, as a value

std::string registerFileRowName(int registerNumber, const RegisterNames& names);
// The rows as the window shows them, named in the chosen language.
std::vector<RegisterRow> registerRows(std::span<const std::uint8_t, BlockLength> image,
                                      const RegisterNames& names);

// The readable text: a comment line, then one tab-separated line per row. Rows are named in
// the unit's own words (registerFileRowName), so the file reads back in every language.
std::string registerText(std::span<const std::uint8_t, BlockLength> image, const RegisterNames& names);

// Text read back over a base image. A line names its register by number and name; the value
// is judged as the window would take it, and the raw byte kept where it agrees with it (so a
// round trip is exact where two bytes show alike). Any bad line: nothing changes.
struct RegisterTextRead {
  std::optional<RegisterImage> image;
  int badLine = 0;  // 1-based
  std::string problem;
};
RegisterTextRead readRegisterText(std::string_view text, const RegisterImage& base,
                                  const RegisterNames& names);

// Two images side by side.
struct CompareRow {
  RegisterRow left, right;
  bool differs = false;
};
std::vector<CompareRow> compareImages(std::span<const std::uint8_t, BlockLength> left,
                                      std::span<const std::uint8_t, BlockLength> right,
                                      const RegisterNames& names);

// One line a register in the message LINE (%1 the screen name, %2 and %3 the two values as
// the window shows them): sends the unit did not take, or two images that differ.
std::string registerValueLines(RegisterMsg line, const std::vector<RegisterMismatch>& rows,
                               const RegisterNames& names);
std::vector<RegisterMismatch> valuesOf(const std::vector<int>& registers,
                                       std::span<const std::uint8_t, BlockLength> a,
                                       std::span<const std::uint8_t, BlockLength> b);

}  // namespace dravo
