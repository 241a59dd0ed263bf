// A simulated control unit: 32 registers in RAM and EEPROM, live values that move like an
// engine at idle and under load, the emulation test, diagnostics and the protocol's answers.
// Fed the PC's bytes, it gives back the bytes it answers. Deterministic for a given seed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "sim/engine_model.h"

namespace dravo::sim {

inline constexpr std::size_t RegisterCount = 32;

Registers factoryDefaults();

struct Faults {
  double drop = 0;        // probability that an answer is not sent
  double shortFrame = 0;  // probability that an answer loses its last byte
  double corrupt = 0;     // probability that one bit of an answer's bytes (any of them) flips
  std::uint32_t seed = 1;
  bool muteBlocks = false;   // register and diagnostic requests get no answer
  int damageBlocks = 0;      // the first N register blocks each have one register changed
  int busyAfterResetMs = 0;  // after a factory reset or EEPROM to RAM, silent this long
  double noisyBlocks = 0;    // probability that a block answer has one bit of a value flipped
};

// What an answer is, for the reply delay of its kind.
enum class AnswerKind { None, Live, Registers, Diagnostics };

class SimulatedUnit {
 public:
  explicit SimulatedUnit(Faults faults = {}, std::string eepromPath = {});

  // Takes bytes from the PC; gives back what the unit answers to them.
  std::vector<std::uint8_t> receive(const std::vector<std::uint8_t>& bytes);
  // Moves the engine on by the given time.
  void advance(int milliseconds);
  // Another unit behind the same line (the cable moved to another car): these registers in
  // its RAM and EEPROM, and a diagnostic record of its own (another production year, its own
  // running times), so that two units with the same settings differ in their diagnostics.
  // Its EEPROM is not kept in the first unit's file.
  void becomeAnotherUnit(const Registers& registers);
  void setBusyAfterReset(int milliseconds) { faults_.busyAfterResetMs = milliseconds; }
  void setNoisyBlocks(double probability) { faults_.noisyBlocks = probability; }

  const Registers& ram() const { return ram_; }
  const Registers& eeprom() const { return eeprom_; }
  std::uint32_t mileage() const { return mileage_; }
  bool emulationRunning() const { return emulationStep_ >= 0; }
  AnswerKind lastAnswerKind() const { return lastAnswer_; }
  // Sees every answer as the unit meant it, before the faults: what a test compares with.
  void onAnswer(std::function<void(const std::vector<std::uint8_t>&)> f) { onAnswer_ = std::move(f); }

 private:
  std::vector<std::uint8_t> handleFrame(const std::vector<std::uint8_t>& frame);
  std::vector<std::uint8_t> handleCommand(std::uint8_t code);
  void writeRegister(std::uint8_t address, std::uint8_t value);
  void writeServiceByte(std::uint8_t address, std::uint8_t value);
  std::vector<std::uint8_t> liveFrame();
  std::vector<std::uint8_t> registerBlock() const;
  std::vector<std::uint8_t> diagnosticBlock() const;
  void applyFaults(std::vector<std::uint8_t>& answer);
  std::vector<std::uint8_t> answerBlock(AnswerKind kind);
  void saveEeprom() const;

  Faults faults_;
  std::mt19937 rng_;
  std::string eepromPath_;
  std::vector<std::uint8_t> pending_;  // bytes of a frame not yet complete
  bool expectBlock_ = false;           // after 02 EE 03 the next frame is a 34-byte block

  Registers ram_{};
  Registers eeprom_{};

  // Engine model.
  double timeMs_ = 0;
  EngineModel engine_{90};
  int tps_ = 20, lambda_ = 5, position_ = 90;

  // Emulation test: index into the running sequence, or -1.
  int emulationStep_ = -1;
  bool emulationLoad_ = false;

  // Diagnostics.
  std::uint32_t totalTime_ = 41237, gasTime_ = 35012;  // 1.6-minute units
  std::uint32_t mileage_ = 123456;
  std::uint8_t productionYear_ = 19;  // - 2000
  int unitsSwapped_ = 0;
  std::uint8_t serviceDay_ = 14, serviceMonth_ = 3, serviceYear_ = 25, serviceNumber_ = 2;
  std::array<std::uint16_t, 8> errors_{3, 1, 0, 2, 5, 0, 1, 7};
  std::array<std::uint8_t, 3> newMileage_{};
  double timeCarry_ = 0;

  AnswerKind lastAnswer_ = AnswerKind::None;
  std::function<void(const std::vector<std::uint8_t>&)> onAnswer_;
  int blocksDamaged_ = 0;
  double busyUntilMs_ = 0;
};

}  // namespace dravo::sim
