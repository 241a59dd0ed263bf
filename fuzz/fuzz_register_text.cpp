// Any text as an imported register image: refused whole, naming a line, or taken as a block
// whose frame is 0x01 ... 0x03, so that it can be sent and saved.
#include <cstdlib>

#include "core/registers/register_text.h"
#include "core/settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dravo::RegisterNames names = dravo::defaultSettings().RegisterNames;
  dravo::RegisterImage base{};
  base[0] = dravo::SOH;
  base[dravo::BlockLength - 1] = dravo::ETX;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const dravo::RegisterTextRead r = dravo::readRegisterText(text, base, names);
  if (r.image && ((*r.image)[0] != dravo::SOH || (*r.image)[dravo::BlockLength - 1] != dravo::ETX))
    std::abort();
  if (!r.image && (r.badLine < 1 || r.problem.empty())) std::abort();
  return 0;
}
