// A new empty folder for one test (tests run in parallel and never share a folder), and a
// file read whole.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>

namespace dravo::testing {

// As mkdtemp makes it (for the owner alone), on Windows too: making a folder fails when the
// name is taken, so no two tests get the same one.
inline std::string freshFolder(const std::string& prefix) {
  namespace fs = std::filesystem;
  std::random_device device;
  for (int tries = 0; tries < 100; ++tries) {
    const fs::path folder = fs::temp_directory_path() / (prefix + "-" + std::to_string(device()));
    std::error_code ec;
    if (!fs::create_directory(folder, ec)) continue;
    fs::permissions(folder, fs::perms::owner_all, ec);
    return folder.string();
  }
  return {};
}

// A file's bytes as a string; empty when it cannot be read.
inline std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace dravo::testing
