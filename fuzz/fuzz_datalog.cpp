// Any text as a recording to play back: read up to its first bad line, every row taken within
// its ranges and in time order.
#include <cstdlib>

#include "core/live/datalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const dravo::DatalogRead r =
      dravo::readDatalog(std::string_view(reinterpret_cast<const char*>(data), size));
  std::int64_t previous = 0;
  for (const dravo::DatalogRow& row : r.rows) {
    if (row.ms < previous || row.tps < 0 || row.tps > 255 || row.lambda < 0 || row.lambda > 255) std::abort();
    if (row.position < 0 || row.position > 255 || row.emulationCode < -1 || row.emulationCode > 127)
      std::abort();
    previous = row.ms;
  }
  if (r.problem.empty() != (r.badLine == 0)) std::abort();
  return 0;
}
