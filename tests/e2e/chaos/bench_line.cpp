#include "e2e/chaos/bench_line.h"

#include "core/registers/register_block.h"
#include "e2e/chaos/backup_folder.h"

namespace dravo::chaos {

namespace {
// A frame begun and not finished within this never will be: the PC writes each frame whole, so
// its bytes come together (an adapter's latency, up to 60 ms, delays the frame, not the gaps
// between its bytes), and a whole frame takes 35 ms at most at 9600 baud. Only a write cut by a
// pulled adapter leaves one unfinished.
constexpr std::chrono::milliseconds FrameCutAfter{200};
// A unit told 02 EE 03 takes the next block; one that waits this long gives the transfer up, as
// a unit's receive buffer does. The PC sends the block 50 ms after the code whatever its poll
// (the block is not polled for), so even a machine slowed fortyfold gets it there in time.
constexpr std::chrono::milliseconds BlockWaitGivenUp{2000};
// How often the line's thread looks at the commands, the silences and the units' engines: a
// silence ends within 4 ms of when it should, well inside the 25 ms by which the schedule's
// silences miss each of the link's times (chaos_plan), at any poll.
constexpr std::chrono::milliseconds Tick{4};

Bytes blockOf(const sim::Registers& ram) {
  Bytes b(BlockLength);
  b[0] = SOH;
  for (std::size_t i = 1; i <= sim::RegisterCount; ++i) b[i] = ram[i];
  b[BlockLength - 1] = ETX;
  return b;
}
bool isCommand(const Bytes& f, std::uint8_t code) { return f.size() == 3 && f[0] == STX && f[1] == code; }
}  // namespace

BenchLine::BenchLine(std::vector<sim::SimulatedUnit> units, BenchLineOptions options)
    : units_(std::move(units)),
      options_(std::move(options)),
      adapter_(options_.link),
      waitingForBlock_(units_.size()) {}

bool BenchLine::start(std::string* error) {
  if (!adapter_.plug(error)) return false;
  lineFree_ = advancedTo_ = Clock::now();
  putBehind(0, "start");
  running_ = true;
  thread_ = std::thread([this] { serve(); });
  return true;
}

void BenchLine::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  adapter_.pull();
}

void BenchLine::command(LineCommand c) {
  std::lock_guard lock(commandsMutex_);
  ++unfinished_;
  commands_.push_back(std::move(c));
}

bool BenchLine::quiet() const { return unfinished_ == 0; }

Micros BenchLine::nowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - options_.origin).count();
}

void BenchLine::serve() {
  while (running_) {
    advanceUnits();
    if (framer_.betweenFrames()) applyCommands();
    const Bytes bytes = adapter_.readFor(Tick);
    const Micros sent = nowUs();
    for (Bytes& frame : framer_.take(bytes)) deliver(std::move(frame), sent);
    if (Bytes cut = framer_.staleAfter(FrameCutAfter); !cut.empty()) deliver(std::move(cut), nowUs());
    giveUpWaitedBlocks();
  }
}

// Every car's engine runs: twins keep the same running times whichever is at the bench.
void BenchLine::advanceUnits() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - advancedTo_);
  if (ms.count() <= 0) return;
  for (auto& u : units_) u.advance(static_cast<int>(ms.count()));
  advancedTo_ += ms;
}

void BenchLine::applyCommands() {
  if (absentUntil_) {
    if (Clock::now() < *absentUntil_) return;
    endAbsence();
  }
  std::unique_lock lock(commandsMutex_);
  while (!commands_.empty()) {
    const LineCommand c = std::move(commands_.front());
    commands_.pop_front();
    lock.unlock();
    if (apply(c)) return;  // an absence began: the next commands wait for its end
    --unfinished_;
    lock.lock();
  }
}

// True when the command leaves nobody behind the line for a while.
bool BenchLine::apply(const LineCommand& c) {
  switch (c.kind) {
    case LineCommand::Kind::Silence:
      if (c.ms <= 0) {
        putBehind(c.unit, c.unit == lastReal_ ? "same" : "swap");
        return false;
      }
      putBehind(Nobody, "silence");
      break;
    case LineCommand::Kind::Replug:
      adapter_.pull();
      framer_.forget();
      unplugged_ = true;
      putBehind(Nobody, "unplug");
      break;
    case LineCommand::Kind::OtherProgram: changeByOtherProgram(c); return false;
    case LineCommand::Kind::Noise:
      adapter_.writePaced(c.noise);
      record_.add([&](Wire& w) {
        w.notes.push_back({nowUs(), std::to_string(c.noise.size()) + " noise bytes"});
      });
      return false;
  }
  absentUntil_ = Clock::now() + std::chrono::milliseconds(c.ms);
  unitAfterAbsence_ = c.unit;
  return true;
}

void BenchLine::endAbsence() {
  if (unplugged_) {
    std::string error;
    if (!adapter_.plug(&error)) {  // tried again on the next tick
      record_.add([&](Wire& w) { w.notes.push_back({nowUs(), "replug failed: " + error}); });
      return;
    }
    unplugged_ = false;
    record_.add([&](Wire& w) { w.replugs.push_back(nowUs()); });
  }
  absentUntil_.reset();
  putBehind(unitAfterAbsence_, unitAfterAbsence_ == lastReal_ ? "back" : "swap");
  --unfinished_;
}

void BenchLine::putBehind(int unit, const char* why) {
  behind_ = unit;
  if (unit != Nobody) lastReal_ = unit;
  record_.add([&](Wire& w) { w.behind.push_back({nowUs(), unit, why}); });
}

void BenchLine::changeByOtherProgram(const LineCommand& c) {
  const int target = c.unit != Nobody ? c.unit : behind_;
  if (target == Nobody || waitingForBlock_[static_cast<std::size_t>(target)]) return;
  sim::SimulatedUnit& u = units_[static_cast<std::size_t>(target)];
  const sim::Registers before = u.ram();
  u.receive({STX, WriteRegisterKind, singleWriteAddress(c.registerNumber), c.value, ETX});
  if (u.ram() == before) return;
  record_.add([&](Wire& w) { w.otherPrograms.push_back({nowUs(), target, c.registerNumber, c.value}); });
}

// The frame crosses the line at 9600 baud behind whatever is still on it, and reaches the
// unit behind the line once its last byte is there.
void BenchLine::deliver(Bytes frame, Micros sentUs) {
  lineFree_ = std::max(lineFree_, Clock::now()) + ByteTime * static_cast<int>(frame.size());
  std::this_thread::sleep_until(lineFree_);
  std::size_t index = 0;
  const int unit = behind_;
  record_.add([&](Wire& w) {
    index = w.frames.size();
    w.frames.push_back({sentUs, nowUs(), unit, false, frame});
  });
  if (unit == Nobody || !feed(index, unit, frame)) return;
  record_.add([&](Wire& w) { w.frames[index].taken = true; });
}

// False when the unit does not take the frame: a block it waits for none, or anything but a
// block while it waits for one.
bool BenchLine::feed(std::size_t index, int unit, const Bytes& frame) {
  const std::size_t at = static_cast<std::size_t>(unit);
  sim::SimulatedUnit& u = units_[at];
  const bool block = frame.front() == SOH;
  if (block != waitingForBlock_[at].has_value()) return false;
  // The restore point is looked for before the frame acts: a file written after it came too late.
  const sim::Registers before = u.ram();
  const bool looked = changesRegisters(frame);
  const bool kept = looked && folderHoldsBlock(options_.backupFolder, blockOf(before));
  const Bytes reply = u.receive(frame);
  if (isCommand(frame, SendRegisters))
    waitingForBlock_[at] = Clock::now();
  else if (block)
    waitingForBlock_[at].reset();
  if (u.ram() != before)  // (a frame not expected to change the registers is given the benefit of the doubt)
    record_.add([&](Wire& w) {
      w.ramChanges.push_back({index, unit, nowUs(), blockOf(before), blockOf(u.ram()), kept || !looked});
    });
  if (!reply.empty()) answer(index, unit, reply);
  return true;
}

void BenchLine::answer(std::size_t index, int unit, const Bytes& bytes) {
  std::this_thread::sleep_for(std::chrono::milliseconds(options_.answerLatencyMs));
  const Micros start = nowUs();
  adapter_.writePaced(bytes);
  const Micros end = nowUs();
  record_.add([&](Wire& w) { w.answers.push_back({index, unit, start, end, bytes}); });
}

void BenchLine::giveUpWaitedBlocks() {
  for (std::size_t at = 0; at < units_.size(); ++at) {
    if (!waitingForBlock_[at] || Clock::now() - *waitingForBlock_[at] < BlockWaitGivenUp) continue;
    Bytes broken(BlockLength, 0);  // a block that ends wrong: the unit drops it and listens again
    broken[0] = SOH;
    units_[at].receive(broken);
    waitingForBlock_[at].reset();
    record_.add([&](Wire& w) {
      w.notes.push_back({nowUs(), "unit " + std::to_string(at) + " gave up the block it waited for"});
    });
  }
}

bool BenchLine::changesRegisters(const Bytes& f) {
  if (f.front() == SOH) return true;
  return f.size() >= 3 && f[0] == STX &&
         (f[1] == WriteRegisterKind || f[1] == FactoryReset || f[1] == CopyEepromToRam);
}

}  // namespace dravo::chaos
