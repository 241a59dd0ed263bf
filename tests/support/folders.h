// A new empty folder for one test: tests run in parallel and never share a folder.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace dravo::testing {

inline std::string freshFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace dravo::testing
