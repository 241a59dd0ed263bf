// Configuration files: the 34-byte register image stored byte for byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/registers/register_block.h"

namespace dravo {

enum class ConfigLoadStatus { Loaded, CannotOpen, Damaged, NotRegular };

struct ConfigLoadResult {
  ConfigLoadStatus status;
  std::array<std::uint8_t, BlockLength> block{};  // valid only when Loaded
  std::string reason;                             // the system's reason for CannotOpen
};

// Takes the first 34 bytes; accepted when byte 0 is 0x01 and byte 33 is 0x03.
// A file shorter than 34 bytes is damaged. Anything but a regular file (a FIFO, a device) is
// refused before it is opened: reading it could wait for ever.
ConfigLoadResult loadConfigFile(const std::string& path);
// The same judgement of bytes already read (as many as the file holds, or its first 34).
ConfigLoadResult judgeConfigBytes(std::span<const std::uint8_t> bytes);

// Writes a temporary file beside the target, flushes it and renames it over the target, so a
// failure never destroys the previous file. A read-only target is refused; the target keeps
// its permissions; a symbolic link is written through to the file it points at. Gives the
// reason for a failure, or empty on success.
std::string saveConfigFile(const std::string& path, std::span<const std::uint8_t, BlockLength> block);

// The *.cfg files of a folder (any case of the ending), by name without case. Names are the
// bytes on disk; a name that is not UTF-8 (copied from an old Windows PC) is shown as
// Windows-1250.
// Makes FOLDER when it is not there. Gives the reason it cannot be used as the folder of
// configuration files (a file in the way, a link that loops, no rights), or empty. Never throws.
std::string ensureDataFolder(const std::string& folder);

struct ListedConfigFile {
  std::string path;       // the bytes, for opening
  std::string shownName;  // UTF-8, for the list
};
std::vector<ListedConfigFile> listConfigFiles(const std::string& folder);

}  // namespace dravo
