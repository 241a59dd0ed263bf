// The bench's USB adapter as a pseudo-terminal under a symbolic link, as udev names one:
// plugged (a new pseudo-terminal under the link), pulled (the device closed under the
// program's feet, the link gone), and bytes put on it at 9600 baud.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace dravo::chaos {

// 10 bits a byte (start, 8 data, stop) at 9600 baud.
inline constexpr std::chrono::microseconds ByteTime{1042};

class PtyAdapter {
 public:
  explicit PtyAdapter(std::string link) : link_(std::move(link)) {}
  ~PtyAdapter() { pull(); }
  PtyAdapter(const PtyAdapter&) = delete;
  PtyAdapter& operator=(const PtyAdapter&) = delete;

  bool plug(std::string* error);  // a new pseudo-terminal under the link
  void pull();                    // closed, the link removed
  bool plugged() const { return master_ >= 0; }
  // Waits up to TIMEOUT for bytes from the PC; gives what came (none when pulled).
  std::vector<std::uint8_t> readFor(std::chrono::milliseconds timeout);
  // One byte every ByteTime, as the line carries them.
  void writePaced(const std::vector<std::uint8_t>& bytes);

 private:
  std::string link_;
  int master_ = -1;
  int slave_ = -1;  // held open so the master never reads EIO while the program reopens
};

}  // namespace dravo::chaos
