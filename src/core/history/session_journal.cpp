/*
 * Turns the traffic with the unit into history events. A change that needs a read-back is parked
 * in waiting_, together with the last known block and restore point; the next suitable block
 * closes the whole batch through closeChanges. Calls must come in the order things happened, since
 * lastUnitBlock_ becomes the "before" of the next batch. Event ids and times are not set here.
 */
#include "core/history/session_journal.h"

#include <algorithm>

namespace dravo {

namespace {
EventKind kindOf(UnitChange change) {
  switch (change) {
    case UnitChange::SendBlock:
    case UnitChange::RegisterWrite: return EventKind::Send;
    case UnitChange::FactoryReset: return EventKind::FactoryReset;
    case UnitChange::EepromToRam: return EventKind::EepromToRam;
    case UnitChange::RamToEeprom: return EventKind::Eeprom;
    case UnitChange::ClearErrors: return EventKind::ClearErrors;
    case UnitChange::ServiceRecord: return EventKind::Service;
  }
  return EventKind::Note;
}

RegisterImage imageOf(std::span<const std::uint8_t, BlockLength> block) {
  RegisterImage image;
  std::copy(block.begin(), block.end(), image.begin());
  return image;
}
}  // namespace

std::vector<HistoryEvent> SessionJournal::blockRead(BlockPurpose purpose,
                                                    std::span<const std::uint8_t, BlockLength> block) {
  const RegisterImage image = imageOf(block);
  std::vector<HistoryEvent> events;
  // A read-back with nothing waiting falls to the next branch and is kept as a plain read.
  if (purpose == BlockPurpose::ReadBack && !waiting_.empty()) {
    events = closeChanges(image);
  } else if (purpose != BlockPurpose::RestorePoint) {
    // Some other read came before the read-back: the waiting changes are closed first, without a
    // result, so they stand ahead of the read.
    events = closeChanges(std::nullopt);
    HistoryEvent read;
    read.kind = EventKind::Read;
    read.image = image;
    events.push_back(std::move(read));
  }
  // A restore point's block makes no event and closes nothing, but it is still remembered as the
  // unit's latest state.
  lastUnitBlock_ = image;
  return events;
}

std::optional<HistoryEvent> SessionJournal::changeStarted(UnitChange change, const std::string& detail) {
  if (change == UnitChange::ClearErrors || change == UnitChange::ServiceRecord) {
    HistoryEvent now;
    now.kind = kindOf(change);
    now.detail = detail;
    return now;
  }
  // Only the first change of a batch takes the snapshot. A later one goes out before any read, so
  // the last read block no longer shows the unit's state just before it.
  if (waiting_.empty()) {
    before_ = lastUnitBlock_;
    beforeFile_ = restorePointFile_;
  }
  if (std::find(waiting_.begin(), waiting_.end(), change) == waiting_.end()) waiting_.push_back(change);
  return std::nullopt;
}

std::vector<HistoryEvent> SessionJournal::unitMayHaveChanged() {
  // The old block may belong to another unit, so the next change must not take it as its "before".
  lastUnitBlock_.reset();
  return closeChanges(std::nullopt);
}

// One event per kind of change since the last read-back, each with the block before the first.
std::vector<HistoryEvent> SessionJournal::closeChanges(const std::optional<RegisterImage>& after) {
  std::vector<HistoryEvent> events;
  for (const UnitChange change : waiting_) {
    const EventKind kind = kindOf(change);
    // Compared by event kind, not by change: SendBlock and RegisterWrite are both Send.
    if (std::any_of(events.begin(), events.end(), [&](const HistoryEvent& e) { return e.kind == kind; }))
      continue;  // single writes and a block send read back together: one send
    HistoryEvent e;
    e.kind = kind;
    e.image = after;
    e.before = before_;
    e.detail = beforeFile_;
    events.push_back(std::move(e));
  }
  // An empty waiting_ is what lets the next change take a fresh snapshot.
  waiting_.clear();
  before_.reset();
  beforeFile_.clear();
  return events;
}

}  // namespace dravo
