// The bench's line with several simulated units, one behind it at a time: the cable moved
// from car to car, a loose connector, the adapter replugged, another program that changes a
// register, noise. Served from a thread of its own at 9600 baud both ways; every frame and
// answer is recorded with the unit it went to (wire_record.h).
//
// Unit events are queued and each is applied between two of the PC's frames, never inside
// one: a real cable is not moved within the 3 to 35 ms a frame takes.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "e2e/chaos/pc_framer.h"
#include "e2e/chaos/pty_adapter.h"
#include "e2e/chaos/wire_record.h"
#include "sim/sim_unit.h"

namespace dravo::chaos {

struct LineCommand {
  enum class Kind { Silence, Replug, OtherProgram, Noise } kind = Kind::Silence;
  int unit = Nobody;  // Silence, Replug: who is behind afterwards; OtherProgram: whose register
  int ms = 0;         // Silence, Replug: how long nobody is behind (0: a swap at once)
  int registerNumber = 0;
  std::uint8_t value = 0;
  Bytes noise;
};

struct BenchLineOptions {
  std::string link;                              // where the adapter appears
  std::string backupFolder;                      // data/zaloha of the program's folder
  int answerLatencyMs = 0;                       // the adapter's and the unit's time before an answer begins
  std::chrono::steady_clock::time_point origin;  // time 0 of the record
};

class BenchLine {
 public:
  BenchLine(std::vector<sim::SimulatedUnit> units, BenchLineOptions options);
  ~BenchLine() { stop(); }
  BenchLine(const BenchLine&) = delete;
  BenchLine& operator=(const BenchLine&) = delete;

  bool start(std::string* error);  // the adapter plugged, the first unit behind it
  void stop();
  void command(LineCommand c);
  bool quiet() const;  // every command applied, nobody missing from the line
  int lastUnitBehind() const { return lastReal_; }
  int unitCount() const { return static_cast<int>(units_.size()); }
  Wire wire() const { return record_.copy(); }

 private:
  using Clock = std::chrono::steady_clock;
  void serve();
  Micros nowUs() const;
  void advanceUnits();
  void applyCommands();
  bool apply(const LineCommand& c);
  void endAbsence();
  void putBehind(int unit, const char* why);
  void changeByOtherProgram(const LineCommand& c);
  void deliver(Bytes frame, Micros sentUs);
  bool feed(std::size_t index, int unit, const Bytes& frame);
  void answer(std::size_t index, int unit, const Bytes& bytes);
  void giveUpWaitedBlocks();
  static bool changesRegisters(const Bytes& frame);

  std::vector<sim::SimulatedUnit> units_;
  BenchLineOptions options_;
  PtyAdapter adapter_;
  PcFramer framer_;
  WireRecord record_;

  mutable std::mutex commandsMutex_;
  std::deque<LineCommand> commands_;
  std::atomic<int> unfinished_{0};  // commands given and not yet done (a silence ends when it ends)
  std::thread thread_;
  std::atomic<bool> running_{false};

  // The line's thread alone from here.
  int behind_ = 0;
  std::atomic<int> lastReal_{0};
  std::optional<Clock::time_point> absentUntil_;
  int unitAfterAbsence_ = 0;
  bool unplugged_ = false;
  Clock::time_point lineFree_{}, advancedTo_{};
  std::vector<std::optional<Clock::time_point>> waitingForBlock_;  // after 02 EE 03
};

}  // namespace dravo::chaos
