// The program's restore points as the disk holds them: data/zaloha/*.cfg, 34 bytes each.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace dravo::chaos {

// True when some file of FOLDER holds exactly BLOCK (34 bytes, its markers included). A file
// being written is not yet whole and holds nothing.
inline bool folderHoldsBlock(const std::string& folder, const std::vector<std::uint8_t>& block) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".cfg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() == block.size() &&
        std::equal(bytes.begin(), bytes.end(), block.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
      return true;
  }
  return false;
}

}  // namespace dravo::chaos
