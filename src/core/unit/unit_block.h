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

// Requests that overwrite the unit's registers: when the unit's block read just before could
// not be kept as a restore point, the technician is asked before it goes on.
enum class GuardedAction { SendBlock, FactoryReset, EepromToRam, RamToEeprom, RegisterWrite };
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

// Which of the unit's register blocks a program keeps as restore points (under data/zaloha).
enum class RestorePoints {
  EveryBlock,     // the window: whatever the screen was given can be opened again
  AroundChanges,  // dravo-cli: a read, diag or live leaves the working folder as it was
};

// The one rule: the unit's block read before a send, a reset or an EEPROM copy, and the block
// read back after it, are kept by every program; a block read for anything else only where
// every block is kept. A block of another unit, or of the unit changed by another tool, comes
// here as read on connection unless the technician asked for it: what it was read for is
// not what it is.
constexpr bool keptAsRestorePoint(BlockPurpose purpose, RestorePoints kept) {
  switch (purpose) {
    case BlockPurpose::RestorePoint:
    case BlockPurpose::ReadBack: return true;
    case BlockPurpose::Asked:
    case BlockPurpose::Connection:
    case BlockPurpose::Emulation: break;
  }
  return kept == RestorePoints::EveryBlock;
}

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
