#include "core/settings/file_names.h"

#include <string_view>

namespace dravo {

std::filesystem::path pathOf(const std::string& name) {
  try {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
  } catch (...) {  // not UTF-8, on Windows
    return std::filesystem::path(name);
  }
}

std::string nameOf(const std::filesystem::path& path) {
  try {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
  } catch (...) {  // not Unicode, on Windows: no name the list could show
    return {};
  }
}

}  // namespace dravo
