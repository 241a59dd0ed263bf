#include "core/configfiles/safe_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>

#include "core/settings/system_errors.h"

namespace dravo {

namespace fs = std::filesystem;

std::string reasonOf(const std::error_code& error, int fallback) {
  if (!error) return systemErrorText(fallback);
  // On Windows the code may be the system's own number: its generic cause reads as on Linux.
  const std::error_condition cause = error.default_error_condition();
  if (cause.category() == std::generic_category()) return systemErrorText(cause.value());
  return error.message();
}

std::string reasonOf(int errorNumber) { return systemErrorText(errorNumber); }

int streamErrno() { return errno != 0 ? errno : EIO; }

namespace {
std::uint64_t freshSeed() {
  static std::atomic<std::uint64_t> drawn{0};
  auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  seed += ++drawn * 0x9E3779B97F4A7C15ull;
  try {
    std::random_device device;
    seed ^= (static_cast<std::uint64_t>(device()) << 32) | device();
  } catch (...) {  // no source of randomness: the clock and the count still differ
  }
  return seed;
}

// A hidden name in FOLDER that nothing has yet: the list of configuration files skips it.
fs::path unusedNameIn(const fs::path& folder) {
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::mt19937_64 pick(freshSeed());
  fs::path candidate;
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = ".dravo-save-";
    for (int i = 0; i < 6; ++i) name += letters[pick() % letters.size()];
    candidate = folder / name;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) break;
  }
  return candidate;
}

// The bytes in a new file, flushed to the system and closed. The standard library cannot ask
// the disk itself to hold them (fsync): a failed save still leaves the old file whole.
std::string writeNewFile(const fs::path& file, std::string_view bytes) {
  errno = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return reasonOf(streamErrno());
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  out.close();
  return out ? std::string() : reasonOf(streamErrno());
}
}  // namespace

std::string replaceFile(const fs::path& target, std::string_view bytes, fs::perms mode) {
  const fs::path temp = unusedNameIn(target.parent_path());
  std::string failure = writeNewFile(temp, bytes);
  std::error_code ec;
  if (failure.empty()) fs::permissions(temp, mode, ec);
  if (failure.empty() && !ec) fs::rename(temp, target, ec);
  if (failure.empty() && ec) failure = reasonOf(ec);
  if (!failure.empty()) fs::remove(temp, ec);
  return failure;
}

std::string folderRefusal(const fs::path& folder) {
  std::error_code ec;
  const fs::directory_iterator listing(folder, ec);
  if (!ec) static_cast<void>(fs::status(folder / ".", ec));  // on Linux, the right to enter it
  if (ec) return reasonOf(ec);
  const fs::path probe = unusedNameIn(folder);
  const std::string failure = writeNewFile(probe, {});
  fs::remove(probe, ec);
  return failure;
}

}  // namespace dravo
