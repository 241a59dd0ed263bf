// What happens with the unit, as a vehicle's history keeps it. Reads are kept as they come;
// a change (a send, a reset, an EEPROM copy) is kept when the unit's block is read back after
// it, with the block before it and the restore point that holds that block.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/history/history_records.h"
#include "core/unit/unit_block.h"

namespace dravo {

class SessionJournal {
 public:
  // The events a block from the unit closes: a read, or the changes it reads back.
  std::vector<HistoryEvent> blockRead(BlockPurpose purpose, std::span<const std::uint8_t, BlockLength> block);
  // A change goes out: errors cleared and a service record are events now (DETAIL says what
  // was written); the others wait for their read-back.
  std::optional<HistoryEvent> changeStarted(UnitChange change, const std::string& detail = {});
  // The file a restore point was kept in: a change names the one kept before it went out.
  void restorePointKept(const std::string& file) { restorePointFile_ = file; }
  // The unit behind the line may be another from here on: a change waiting for its read-back
  // is kept with its result not known.
  std::vector<HistoryEvent> unitMayHaveChanged();

 private:
  std::vector<HistoryEvent> closeChanges(const std::optional<RegisterImage>& after);

  std::optional<RegisterImage> lastUnitBlock_;  // what the unit held when last read
  std::optional<RegisterImage> before_;         // ... when the waiting changes began
  std::vector<UnitChange> waiting_;             // sent, not yet read back
  std::string restorePointFile_;                // the newest restore point
  std::string beforeFile_;                      // ... when the waiting changes began
};

}  // namespace dravo
