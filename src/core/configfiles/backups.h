// Restore points: every register block read from the unit that differs from the newest
// backup is kept as an ordinary *.cfg named by the time (YYYY-MM-DD_HH-MM-SS.cfg), so that
// the unit's settings before any send, factory reset or EEPROM copy can always be got back.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/registers/register_block.h"

namespace dravo {

class BackupFolder {
 public:
  static constexpr std::size_t MaxBackups = 500;

  explicit BackupFolder(std::string folder) : folder_(std::move(folder)) {}

  enum class Result { Kept, SameAsNewest, Failed };
  struct Outcome {
    Result result;
    std::string path;   // Kept: the new file
    std::string error;  // Failed: why
  };
  // STAMP is the time as YYYY-MM-DD_HH-MM-SS; a second backup within the same second gets
  // "_2", "_3" after it. The oldest backups beyond MaxBackups are removed.
  Outcome keep(std::span<const std::uint8_t, BlockLength> image, const std::string& stamp);

  // The local time now, as a backup's stamp.
  static std::string stampNow();

  std::vector<std::string> backups() const;  // oldest first
  const std::string& folder() const { return folder_; }

 private:
  void removeOldest(std::vector<std::string> names) const;

  std::string folder_;
};

}  // namespace dravo
