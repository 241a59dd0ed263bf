/*
 * Turns recorded events into what is shown of a vehicle's history. An event's kind picks its
 * caption and the source of its summary: a register comparison, a file name or the event's own
 * text. Separately, SessionChange folds a run of events into one pair of images, which changeLines
 * can compare in the same way.
 */
#include "core/history/timeline.h"

#include "core/history/history_messages.h"

namespace dravo {

namespace {
// The table is indexed by the enum's value, so its order must follow EventKind. A missing entry
// would still compile and give the caption whose value is 0.
HistoryMsg captionOf(EventKind kind) {
  static constexpr HistoryMsg kCaptions[EventKindCount] = {
      HistoryMsg::EventRead,        HistoryMsg::EventSend,         HistoryMsg::EventEeprom,
      HistoryMsg::EventEepromToRam, HistoryMsg::EventFactoryReset, HistoryMsg::EventDiagnostics,
      HistoryMsg::EventClearErrors, HistoryMsg::EventService,      HistoryMsg::EventReport,
      HistoryMsg::EventLog,         HistoryMsg::EventNote,         HistoryMsg::EventDrive};
  return kCaptions[static_cast<int>(kind)];
}

bool changesUnit(EventKind kind) {
  return kind == EventKind::Send || kind == EventKind::FactoryReset || kind == EventKind::EepromToRam ||
         kind == EventKind::Eeprom;
}

// The file's own name: the folder says nothing the technician needs here.
std::string fileNameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
}  // namespace

std::vector<std::string> changeLines(std::span<const std::uint8_t, BlockLength> before,
                                     std::span<const std::uint8_t, BlockLength> after,
                                     const RegisterNames& names) {
  std::vector<std::string> lines;
  for (const CompareRow& row : compareImages(before, after, names))
    if (row.differs)
      lines.push_back(message(HistoryMsg::ChangeLine, {row.left.name, row.left.shown, row.right.shown}));
  return lines;
}

TimelineEntry timelineEntry(const HistoryEvent& event, const RegisterNames& names) {
  TimelineEntry entry{message(captionOf(event.kind)), {}, {}};
  // Without both images nothing can be compared, and the summary stays empty; two equal images
  // give NoChange instead.
  if (changesUnit(event.kind) && event.before && event.image) {
    entry.changeLines = changeLines(*event.before, *event.image, names);
    entry.summary = entry.changeLines.empty()
                        ? message(HistoryMsg::NoChange)
                        : message(HistoryMsg::ChangeCount, {std::to_string(entry.changeLines.size())});
  } else if (event.kind == EventKind::Report || event.kind == EventKind::Log) {
    entry.summary = fileNameOf(event.detail);
  } else if (event.kind == EventKind::Note || event.kind == EventKind::Service ||
             event.kind == EventKind::Drive) {
    entry.summary = event.detail;
  }
  return entry;
}

// Events must be added oldest first: the first block found stays as before, while each later image
// replaces after. With changes A to B and B to C, the pair is A and C. A change without an image
// leaves after as it was.
void SessionChange::add(const HistoryEvent& event) {
  if (!changesUnit(event.kind)) return;
  if (!before) before = event.before;
  if (event.image) after = event.image;
}

}  // namespace dravo
