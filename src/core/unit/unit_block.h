// A register block from the unit, with why it was read: what the tool does with it depends
// on that (see UnitMemory::take).
#pragma once

#include <cstdint>
#include <span>

#include "core/protocol/frames.h"
#include "core/unit/block_checks.h"
#include "core/unit/unit_identity.h"

namespace dravo {

// Why a register block was read, which decides what the tool does with it.
enum class BlockPurpose {
  Asked,         // the technician asked: it replaces the screen's image
  Connection,    // the link started or came back: who is behind the port now?
  ReadBack,      // after a send or a command that changed the unit
  Emulation,     // the unit changed its registers at the end of an emulation test
  RestorePoint,  // kept before a send, a reset or an EEPROM copy
};

// Requests that overwrite what the unit holds: a restore point of the unit's block is kept
// before each, unless the technician chose to go on without one.
enum class GuardedAction { SendBlock, FactoryReset, EepromToRam, RamToEeprom };
// What a request changes in the unit, told as it goes out (after its restore point): for the
// vehicle's history.
enum class UnitChange {
  SendBlock,
  FactoryReset,
  EepromToRam,
  RamToEeprom,
  RegisterWrite,
  ClearErrors,
  ServiceRecord
};
enum class RestorePointProblem { NoAnswer, NotKept };
// Why what the unit holds is not known.
enum class UnknownBecause { ReadBackNotHad, ConnectionReadNotHad };
enum class Backup { Required, Waived };

// A register block taken from the unit (two reads agreed).
struct UnitBlockRead {
  std::span<const std::uint8_t, BlockLength> block;
  BlockPurpose purpose;
  bool ramEqualsEeprom;       // after EEPROM to RAM, a factory reset or RAM to EEPROM
  const SentRegisters& sent;  // written since the last read; this block checks them
  IdentityJudgement identity;
};

}  // namespace dravo
