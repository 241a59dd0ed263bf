// What the history keeps: vehicles, and under a vehicle the sessions at the bench with their
// events in time order. Times are UTC, ISO 8601 ("2026-12-16T10:32:05Z"), so they sort as text.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/registers/register_text.h"

namespace dravo {

struct Vehicle {
  std::int64_t id = 0;
  std::string plate, vin, make, model, engine, note, customer, phone;
  int year = 0;          // 0: not known
  std::string lastSeen;  // the time of its last event; empty when none
};

enum class EventKind {
  Read,
  Send,
  Eeprom,
  EepromToRam,
  FactoryReset,
  Diagnostics,
  ClearErrors,
  Service,
  Report,
  Log,
  Note,
  Drive  // a test drive judged: its figures per region (the drive before a change, or the last)
};
inline constexpr int EventKindCount = 12;

std::string_view eventKindName(EventKind kind);  // "read", "send", "eeprom", "eeprom-to-ram", ...
std::optional<EventKind> eventKindNamed(std::string_view name);

struct HistoryEvent {
  std::int64_t id = 0, sessionId = 0;
  std::optional<std::int64_t> vehicleId;  // none until the session's vehicle is chosen
  std::string time;
  EventKind kind = EventKind::Note;
  std::optional<RegisterImage> image, before;  // the unit's block; before a send or a reset
  std::string detail;                          // a file, the diagnostics as JSON, a note
  std::string uid;  // the bench's own name for it: written twice, kept once; empty: none
};

// A plate in the one form it is kept and compared in: upper case, without blanks, control or
// invisible characters ("1ab  2345", "1AB 2345" and "1AB\u200B2345" are one car: "1AB2345").
std::string plateKey(std::string_view typed);
// A name, a note or a detail as it may be shown: without control characters, nor the
// invisible ones that change the direction of what follows (kept as typed, shown like this).
std::string shownText(std::string_view stored);

// One field of a CSV line for a spreadsheet: quoted when it holds a separator, a quote or a
// line break; a field a spreadsheet would run as a formula (beginning with = + - @, a tab or
// a carriage return) gets a leading ' so that it is shown as text.
std::string csvField(std::string_view value);

// A register image as 68 hex digits, and back; anything else is refused.
std::string imageHex(std::span<const std::uint8_t, BlockLength> image);
std::optional<RegisterImage> imageFromHex(std::string_view hex);

}  // namespace dravo
