// The core holds file names as std::string: UTF-8, which on Linux is simply the bytes on disk
// (a name from an old PC may be other bytes, and stays them). On Windows the standard library
// reads a plain narrow string in another code page, so every name goes through these.
#pragma once

#include <filesystem>
#include <string>

namespace dravo {

// Never throw: a name that is not UTF-8 is taken as the plain narrow string; a path that has
// no UTF-8 form gives an empty name.
std::filesystem::path pathOf(const std::string& name);
std::string nameOf(const std::filesystem::path& path);

}  // namespace dravo
