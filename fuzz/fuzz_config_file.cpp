// Any bytes as a *.cfg file: judged without reading past them, and taken only when whole;
// the same through the file loader, from a file on disk, as the window opens one.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/configfiles/config_file.h"

namespace {
void checkTaken(const dravo::ConfigLoadResult& r, std::size_t size) {
  if (r.status == dravo::ConfigLoadStatus::Loaded &&
      (size < dravo::BlockLength || r.block[0] != dravo::SOH || r.block[33] != dravo::ETX))
    std::abort();
}

const std::string& scratchFile() {
  static const std::string path = [] {
    char name[] = "/tmp/fuzz-cfg-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) std::abort();
    ::close(fd);
    return std::string(name);
  }();
  return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkTaken(dravo::judgeConfigBytes(std::span(data, size)), size);
  std::FILE* f = std::fopen(scratchFile().c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  const dravo::ConfigLoadResult loaded = dravo::loadConfigFile(scratchFile());
  checkTaken(loaded, size);
  const dravo::ConfigLoadResult judged = dravo::judgeConfigBytes(std::span(data, size));
  if (loaded.status != judged.status ||
      (judged.status == dravo::ConfigLoadStatus::Loaded && loaded.block != judged.block))
    std::abort();  // the file says what its bytes say
  return 0;
}
