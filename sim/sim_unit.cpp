/*
 * Cuts incoming bytes into frames, applies them to two register sets and builds the answers.
 * receive() collects bytes and passes whole frames to handleFrame(), which stores values or hands
 * a code to handleCommand(); answers then go through applyFaults(). Register writes change RAM
 * alone, and it takes a copy command to carry them to the EEPROM set and its file. Time passes
 * only through advance(), which runs the engine on the RAM registers and keeps the readings for
 * the next live frame. Nothing here locks, so calls from several threads have to be serialised by
 * the caller.
 */
#include "sim/sim_unit.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "core/protocol/frames.h"

namespace dravo::sim {

Registers factoryDefaults() {
  Registers r{};
  r[1] = 0x05;                                            // STAVJ
  r[2] = 90;                                              // initial motor position
  r[3] = 0x01;                                            // TPSST: rising TPS
  r[4] = 0x5A;                                            // reserved, carried unchanged
  r[5] = 12;                                              // lambda ignore time
  r[6] = 25;                                              // lambda threshold, 0.50 V
  r[7] = 0x02;                                            // LAMST: fixed emulation
  const int speeds[8] = {8, 20, 10, 30, 12, 40, 16, 60};  // per region: RychMin, RychMax
  for (int i = 0; i < 8; ++i) r[8 + i] = static_cast<std::uint8_t>((256 - speeds[i]) & 0xFF);
  r[16] = 0xA5;  // reserved
  r[17] = 40;    // TPS thresholds
  r[18] = 110;
  r[19] = 190;
  r[20] = 0x3C;                                                     // reserved
  const int positions[8] = {120, 60, 150, 90, 190, 120, 230, 160};  // DorMax, DorMin per region
  for (int i = 0; i < 8; ++i) r[21 + i] = static_cast<std::uint8_t>(positions[i]);
  r[29] = 20;
  r[30] = 35;
  r[31] = 15;
  r[32] = 45;
  return r;
}

SimulatedUnit::SimulatedUnit(Faults faults, std::string eepromPath)
    : faults_(faults), rng_(faults.seed), eepromPath_(std::move(eepromPath)) {
  eeprom_ = factoryDefaults();
  if (!eepromPath_.empty()) {
    std::ifstream in(eepromPath_, std::ios::binary);
    std::array<char, BlockLength> block{};
    // A missing, short or wrongly framed file leaves the factory values, as read() fails unless
    // the whole block arrives.
    if (in.read(block.data(), block.size()) && block[0] == SOH && block[BlockLength - 1] == ETX)
      for (std::size_t i = 1; i <= RegisterCount; ++i) eeprom_[i] = static_cast<std::uint8_t>(block[i]);
  }
  ram_ = eeprom_;
}

// The first swap gives year 20, 51210 and 40968 time units and mileage 163456. The year repeats
// after seven swaps; service date and errors carry over from the unit before.
void SimulatedUnit::becomeAnotherUnit(const Registers& registers) {
  eepromPath_.clear();
  ram_ = eeprom_ = registers;
  ++unitsSwapped_;
  productionYear_ = static_cast<std::uint8_t>(19 + unitsSwapped_ % 7);
  totalTime_ = 41237 + 9973 * static_cast<std::uint32_t>(unitsSwapped_);
  gasTime_ = totalTime_ * 4 / 5;
  mileage_ = 123456 + 40000 * static_cast<std::uint32_t>(unitsSwapped_);
}

// The block is built from ram_, not eeprom_, so this must run only when both are equal, as they
// are right after a copy or a factory reset.
void SimulatedUnit::saveEeprom() const {
  if (eepromPath_.empty()) return;
  std::ofstream out(eepromPath_, std::ios::binary | std::ios::trunc);
  const auto block = registerBlock();
  out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
}

void SimulatedUnit::advance(int ms) {
  timeMs_ += ms;
  // A drive cycle of 20 s: idle, a slow pull through the load regions, a burst at full
  // throttle, back to idle.
  const double cycle = std::fmod(timeMs_, 20000.0) / 20000.0;
  // At 9 s the cycle is 0.45 and the throttle 0.05 + 0.5 * 0.6 = 0.35; the engine reads that as
  // TPS 92, which lies in region 1 with the factory thresholds.
  double throttle;  // 0..1
  if (cycle < 0.3)
    throttle = 0.05;
  else if (cycle < 0.6)
    throttle = 0.05 + (cycle - 0.3) / 0.3 * 0.6;
  else if (cycle < 0.75)
    throttle = 0.95;
  else
    throttle = 0.95 - (cycle - 0.75) / 0.25 * 0.9;
  const EngineModel::Readings now = engine_.advance(ms, throttle, ram_);
  tps_ = now.tps, lambda_ = now.lambda, position_ = now.position;
  // Running time in 1.6-minute units, kept with its fraction.
  timeCarry_ += ms / 96000.0;
  // A long step can hold several units: 240000 ms is 2.5, so two are counted and 0.5 stays. The
  // mask matches the three bytes the diagnostic block has for each time.
  while (timeCarry_ >= 1) {
    timeCarry_ -= 1;
    totalTime_ = (totalTime_ + 1) & 0xFFFFFF;
    gasTime_ = (gasTime_ + 1) & 0xFFFFFF;
  }
}

std::vector<std::uint8_t> SimulatedUnit::receive(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint8_t> out;
  for (std::uint8_t b : bytes) {
    pending_.push_back(b);
    // Resynchronise on a start byte: a frame begins with STX, or SOH for a block.
    const std::uint8_t start = expectBlock_ ? SOH : STX;
    if (pending_.front() != start) {
      pending_.clear();
      continue;
    }
    // A block's length is fixed, while other frames show theirs in the second byte; until that is
    // in, length stays 0 and the loop waits for more.
    std::size_t length = 0;
    if (expectBlock_)
      length = BlockLength;
    else if (pending_.size() >= 2)
      length = (pending_[1] == WriteRegisterKind || pending_[1] == WriteServiceKind) ? WriteFrameLength
                                                                                     : CommandFrameLength;
    if (length == 0 || pending_.size() < length) continue;
    std::vector<std::uint8_t> frame;
    frame.swap(pending_);
    if (frame.back() != ETX) {
      expectBlock_ = false;  // a damaged frame is ignored
      continue;
    }
    auto answer = handleFrame(frame);
    if (!answer.empty()) {
      if (onAnswer_) onAnswer_(answer);
      applyFaults(answer);
      out.insert(out.end(), answer.begin(), answer.end());
    }
  }
  return out;
}

// Each draw is below 1, so a probability of 1 hits every time. A fault set to 0 draws nothing, so
// switching one on shifts the random sequence for the draws after it.
void SimulatedUnit::applyFaults(std::vector<std::uint8_t>& answer) {
  std::uniform_real_distribution<double> p(0, 1);
  if (faults_.drop > 0 && p(rng_) < faults_.drop) {
    answer.clear();
    return;
  }
  if (faults_.shortFrame > 0 && p(rng_) < faults_.shortFrame) answer.pop_back();
  // One bit of any byte, markers and values alike: a damaged value byte passes every frame
  // check, as noise on a real line can.
  if (faults_.corrupt > 0 && p(rng_) < faults_.corrupt && !answer.empty()) {
    std::uniform_int_distribution<std::size_t> at(0, answer.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    answer[at(rng_)] ^= static_cast<std::uint8_t>(1 << bit(rng_));
  }
}

// receive() has checked length and end byte, so the indexes hold. Neither a block nor a single
// write is answered; the PC sees the effect by reading back.
std::vector<std::uint8_t> SimulatedUnit::handleFrame(const std::vector<std::uint8_t>& f) {
  if (expectBlock_) {
    expectBlock_ = false;
    for (std::size_t i = 1; i <= RegisterCount; ++i) ram_[i] = f[i];
    return {};
  }
  if (f.size() == WriteFrameLength) {
    if (f[1] == WriteRegisterKind)
      writeRegister(f[2], f[3]);
    else
      writeServiceByte(f[2], f[3]);
    return {};
  }
  return handleCommand(f[1]);
}

void SimulatedUnit::writeRegister(std::uint8_t address, std::uint8_t value) {
  // Address 0x30 is register 1 and 0x4F register 32; anything outside is dropped, which keeps
  // index 0 and the memory past the array untouched.
  const int n = address - 0x2F;
  if (n >= 1 && n <= static_cast<int>(RegisterCount)) ram_[static_cast<std::size_t>(n)] = value;
}

void SimulatedUnit::writeServiceByte(std::uint8_t address, std::uint8_t value) {
  switch (address) {
    case 0x5C: serviceDay_ = value; break;
    case 0x5D: serviceMonth_ = value; break;
    case 0x5E: serviceYear_ = value; break;
    case 0x5F: break;  // record kind, always 4
    case 0x59: newMileage_[0] = value; break;
    case 0x5A: newMileage_[1] = value; break;
    case 0x5B:
      // The high byte completes the mileage, so the low two must come first: 0x40, 0xE2, 0x01 make
      // 123456. Each such write also counts as a service.
      newMileage_[2] = value;
      mileage_ = newMileage_[0] | (newMileage_[1] << 8) | (static_cast<std::uint32_t>(value) << 16);
      ++serviceNumber_;
      break;
    default: break;
  }
}

// A block request's answer, with the faults that hit blocks only.
std::vector<std::uint8_t> SimulatedUnit::answerBlock(AnswerKind kind) {
  if (faults_.muteBlocks) return {};
  lastAnswer_ = kind;
  // Diagnostic blocks leave here; the two faults below reach register blocks only.
  if (kind == AnswerKind::Diagnostics) return diagnosticBlock();
  std::vector<std::uint8_t> block = registerBlock();
  if (blocksDamaged_ < faults_.damageBlocks) {
    ++blocksDamaged_;
    // The place moves on with each damaged block, 3 for the first and 4 for the next, and stays
    // within 2..31, so the markers remain whole and the frame still looks valid.
    block[static_cast<std::size_t>(2 + blocksDamaged_ % 30)] ^= 0x10;  // noise on one byte
  }
  if (std::uniform_real_distribution<double> p(0, 1);
      faults_.noisyBlocks > 0 && p(rng_) < faults_.noisyBlocks) {
    std::uniform_int_distribution<std::size_t> at(1, BlockLength - 2);  // a long frame's values
    std::uniform_int_distribution<int> bit(0, 7);
    block[at(rng_)] ^= static_cast<std::uint8_t>(1 << bit(rng_));
  }
  return block;
}

std::vector<std::uint8_t> SimulatedUnit::handleCommand(std::uint8_t code) {
  // busyUntilMs_ is on the unit's own clock, so the silence ends only when advance() has moved far
  // enough.
  if (timeMs_ < busyUntilMs_) return {};  // still rewriting its RAM: nothing is heard
  switch (code) {
    case PollLive: lastAnswer_ = AnswerKind::Live; return liveFrame();
    case ReadRegisters: return answerBlock(AnswerKind::Registers);
    case ReadDiagnostics: return answerBlock(AnswerKind::Diagnostics);
    case SendRegisters: expectBlock_ = true; return {};
    case CopyRamToEeprom:
      eeprom_ = ram_;
      saveEeprom();
      return {};
    case CopyEepromToRam:
      ram_ = eeprom_;
      busyUntilMs_ = timeMs_ + faults_.busyAfterResetMs;
      return {};
    case FactoryReset:
      ram_ = eeprom_ = factoryDefaults();
      saveEeprom();
      busyUntilMs_ = timeMs_ + faults_.busyAfterResetMs;
      return {};
    case EmulateIdle:
    case EmulateLoad:
      emulationStep_ = 0;
      emulationLoad_ = code == EmulateLoad;
      return {};
    case ClearErrors: errors_.fill(0); return {};
    default: return {};
  }
}

std::vector<std::uint8_t> SimulatedUnit::liveFrame() {
  std::uint8_t code = 0;
  if (emulationStep_ >= 0) {
    // The test walks through its phases, a few polls each, and ends with its end code:
    // 7 for a good idle test, 10 for a good test under load.
    static constexpr std::uint8_t idle[] = {0x01, 0x02, 0x03, 0x04, 0x07};
    static constexpr std::uint8_t load[] = {0x01, 0x02, 0x08, 0x09, 0x0A};
    const auto& seq = emulationLoad_ ? load : idle;
    // Polls, not time, drive the test: steps 0 to 15 give four phases of four polls, step 16 sends
    // the end code once, and after that the code is 0 again.
    const int phase = std::min(emulationStep_ / 4, 4);
    code = seq[phase];
    if (phase == 4)
      emulationStep_ = -1;
    else
      ++emulationStep_;
  }
  return {STX,
          static_cast<std::uint8_t>(tps_),
          static_cast<std::uint8_t>(lambda_),
          static_cast<std::uint8_t>(position_),
          code,
          ETX};
}

std::vector<std::uint8_t> SimulatedUnit::registerBlock() const {
  std::vector<std::uint8_t> b(BlockLength);
  b[0] = SOH;
  // Register n sits at offset n, because index 0 of the array is unused and the start marker takes
  // its place.
  for (std::size_t i = 1; i <= RegisterCount; ++i) b[i] = ram_[i];
  b[BlockLength - 1] = ETX;
  return b;
}

std::vector<std::uint8_t> SimulatedUnit::diagnosticBlock() const {
  std::vector<std::uint8_t> b(BlockLength);
  b[0] = STX;
  b[1] = 21;               // version
  b[2] = 3;                // model
  b[3] = productionYear_;  // production year - 2000
  // Low byte first: 41237 is 0xA115 and goes out as 15 A1 00.
  auto put24 = [&](int at, std::uint32_t v) {
    b[static_cast<std::size_t>(at)] = v & 0xFF;
    b[static_cast<std::size_t>(at) + 1] = (v >> 8) & 0xFF;
    b[static_cast<std::size_t>(at) + 2] = (v >> 16) & 0xFF;
  };
  put24(4, totalTime_);
  put24(7, gasTime_);
  put24(10, mileage_);
  b[13] = serviceDay_;
  b[14] = serviceMonth_;
  b[15] = serviceYear_;
  b[16] = serviceNumber_;
  for (std::size_t i = 0; i < 8; ++i) {
    b[17 + 2 * i] = errors_[i] & 0xFF;
    b[18 + 2 * i] = errors_[i] >> 8;
  }
  b[BlockLength - 1] = ETX;
  return b;
}

}  // namespace dravo::sim
