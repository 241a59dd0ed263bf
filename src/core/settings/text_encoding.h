// The settings file is Windows-1250 text, or UTF-8 when its bytes are valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace dravo {

bool isValidUtf8(std::string_view bytes);
std::string windows1250ToUtf8(std::string_view bytes);
std::string settingsTextToUtf8(std::string_view bytes);  // UTF-8 as it stands, else Windows-1250

}  // namespace dravo
