// Configuration files: the 34-byte register image stored byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/registers/register_block.h"

namespace dravo {

enum class ConfigLoadStatus { Loaded, CannotOpen, Damaged };

struct ConfigLoadResult {
  ConfigLoadStatus status;
  std::array<std::uint8_t, BlockLength> block{};  // valid only when Loaded
  std::string reason;                             // the system's reason for CannotOpen
};

// Takes the first 34 bytes; accepted when byte 0 is 0x01 and byte 33 is 0x03.
// A file shorter than 34 bytes is damaged.
ConfigLoadResult loadConfigFile(const std::string& path);

// Writes a temporary file beside the target, flushes it and renames it over the target, so a
// failure never destroys the previous file. Gives the system's reason, or empty on success.
std::string saveConfigFile(const std::string& path, std::span<const std::uint8_t, BlockLength> block);

}  // namespace dravo
