// Any bytes as a *.cfg file: judged without reading past them, and taken only when whole.
#include <cstdlib>

#include "core/configfiles/config_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dravo::ConfigLoadResult r = dravo::judgeConfigBytes(std::span(data, size));
  if (r.status == dravo::ConfigLoadStatus::Loaded &&
      (size < dravo::BlockLength || r.block[0] != dravo::SOH || r.block[33] != dravo::ETX))
    std::abort();
  return 0;
}
