// A vehicle's history as the technician reads it: each event's caption, a short summary and,
// for a change, the registers it changed (caption, from, to, as the window shows them).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/history/history_records.h"
#include "core/registers/register_text.h"

namespace dravo {

struct TimelineEntry {
  std::string caption;                   // "odeslání do ŘJ"
  std::string summary;                   // "změněno registrů: 3", a file's name, a note
  std::vector<std::string> changeLines;  // "VolDorMax: 120 → 135"
};

TimelineEntry timelineEntry(const HistoryEvent& event, const RegisterNames& names);

// Each register whose value differs between two images, as "caption: from → to".
std::vector<std::string> changeLines(std::span<const std::uint8_t, BlockLength> before,
                                     std::span<const std::uint8_t, BlockLength> after,
                                     const RegisterNames& names);

// What the session changed in the unit: the block before its first change and after its last.
struct SessionChange {
  std::optional<RegisterImage> before, after;
  void add(const HistoryEvent& event);
};

}  // namespace dravo
