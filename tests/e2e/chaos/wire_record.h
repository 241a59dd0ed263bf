// What crossed the bench's line, as the line saw it: every frame the PC sent with the unit
// that got it (or nobody, in a silence), every answer, every change of the unit behind the
// line, every change a program other than the tool made, and every change of a unit's
// registers with whether the block it overwrote was kept on disk first. Written by the line's
// thread, read whole once the line has stopped.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace dravo::chaos {

using Bytes = std::vector<std::uint8_t>;
using Micros = std::int64_t;  // since the run began, on the steady clock
inline constexpr int Nobody = -1;

struct PcFrame {
  Micros sentUs = 0;       // taken off the line: the PC had written it by then
  Micros deliveredUs = 0;  // its last byte reached the unit, at 9600 baud
  int unit = Nobody;       // who got it
  bool taken = false;      // the unit read it as a frame (a block it was not waiting for is not)
  Bytes bytes;
};

struct UnitAnswer {
  std::size_t request = 0;  // index of the PcFrame it answers
  int unit = Nobody;
  Micros startUs = 0, endUs = 0;
  Bytes bytes;
};

// Who is behind the line from this moment: a unit, or nobody (the cable off, the adapter out).
struct BehindChange {
  Micros atUs = 0;
  int unit = Nobody;
  std::string why;  // "swap", "silence", "unplug", "replug", ...
};

// A register changed by another program (no PC frame of ours did it).
struct OtherProgramChange {
  Micros atUs = 0;
  int unit = Nobody;
  int registerNumber = 0;
  std::uint8_t value = 0;
};

// A PC frame changed the unit's registers (RAM).
struct RamChange {
  std::size_t request = 0;
  int unit = Nobody;
  Micros atUs = 0;
  Bytes before, after;      // the 34-byte blocks, markers included
  bool keptBefore = false;  // BEFORE was in a file of data/zaloha as the frame reached the unit
};

struct LineNote {  // noise, a unit giving up a block it waited for: for the wire's reader
  Micros atUs = 0;
  std::string text;
};

struct Wire {
  std::vector<PcFrame> frames;
  std::vector<UnitAnswer> answers;
  std::vector<BehindChange> behind;
  std::vector<OtherProgramChange> otherPrograms;
  std::vector<RamChange> ramChanges;
  std::vector<LineNote> notes;
  std::vector<Micros> replugs;  // a new adapter appeared
};

class WireRecord {
 public:
  template <typename F>
  void add(F&& f) {
    std::lock_guard lock(mutex_);
    f(wire_);
  }
  Wire copy() const {
    std::lock_guard lock(mutex_);
    return wire_;
  }

 private:
  mutable std::mutex mutex_;
  Wire wire_;
};

}  // namespace dravo::chaos
