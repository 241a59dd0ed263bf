// Started from the desktop menu, the program works in a folder of the user's own (~/Dravo):
// its MORVIN.INI and data/ live there. Started from a folder, it works in that folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dravo {

struct UserFolder {
  std::filesystem::path path;
  bool made = false;  // made now, with the example settings file: the program says where, once
  std::string error;  // empty: ready to work in
};

inline constexpr const char* UserFolderName = "Dravo";

// HOME/Dravo, made on first use with EXAMPLESETTINGS as its MORVIN.INI; a folder already there
// is used as it is, whatever it holds.
UserFolder prepareUserFolder(const std::filesystem::path& home, std::string_view exampleSettings);

}  // namespace dravo
