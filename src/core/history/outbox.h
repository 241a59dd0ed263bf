// What a bench has made for the history and the database does not hold yet, as lines of a
// file of its own: a record stays there until the database has it, so that a crash, a power
// cut or a server away for a week loses nothing. The file only grows (each line appended as it
// is made), and is emptied once everything in it is written.
//
//   R <tab> ID <tab> KIND <tab> SESSION <tab> fields...   a record: a session begun, an event,
//                                                         the session filed, the session ended
//   W <tab> ID                                            the record ID is in the database
//
// Text fields escape tab, line break and backslash. A line cut short (a power cut while it
// was written) or not understood is left out; the lines after it are read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/history/history_records.h"

namespace dravo {

struct OutboxRecord {
  enum class Kind { Start, Event, File, End } kind = Kind::Event;
  std::string id;          // the record's own name: the event's uid, or one of its own
  std::string sessionUid;  // the session it belongs to
  HistoryEvent event;      // Start and End: their time only; Event: the event, its uid as ID
  // File: the vehicle, or 0 and its plate in event.detail when the program had no database
  // to ask for the vehicle's id (dravo-cli --vehicle while the history was away).
  std::int64_t vehicleId = 0;
  std::string port, technician;  // Start
};

std::string outboxRecordLine(const OutboxRecord& record);
std::string outboxWrittenLine(const std::string& id);

// The records not yet written, in the order they were made.
std::vector<OutboxRecord> readOutbox(std::string_view text);

}  // namespace dravo
