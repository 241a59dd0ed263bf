// Any bytes as MORVIN.INI, Windows-1250 or UTF-8: every setting comes out as text or its
// default, and every text is valid UTF-8.
#include <cstdlib>
#include <string_view>

#include "core/settings/settings.h"
#include "core/settings/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dravo::Settings s = dravo::settingsFromText(text);
  if (s.PortName.empty() || !dravo::isValidUtf8(s.PortName)) std::abort();
  for (const std::string& name : s.RegisterNames)
    if (!dravo::isValidUtf8(name)) std::abort();
  for (const std::string& name : s.EmulationNames)
    if (!dravo::isValidUtf8(name)) std::abort();
  return 0;
}
