/*
 * Writes and reads the lines of the bench's outbox. outboxRecordLine makes an R line for a record
 * and outboxWrittenLine a W line once the database has it; readOutbox goes through the whole text
 * and returns the records that have no W. Escaping keeps tabs and line breaks out of the fields,
 * so lines and fields can be split before anything is unescaped.
 */
#include "core/history/outbox.h"

#include <charconv>
#include <set>

namespace dravo {

namespace {
// In the order of OutboxRecord::Kind: the index is cast to the enum and back.
constexpr std::string_view kKinds[] = {"start", "event", "file", "end"};

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // The backslash is doubled so that a typed \t, two characters, does not come back as a tab.
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // Empty fields are kept, so positions hold, and even an empty line gives one field; readOutbox
    // relies on that for f[0].
    out.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return out;
    start = tab + 1;
  }
}

// R ID KIND SESSION TIME EVENTKIND IMAGE BEFORE DETAIL VEHICLE PORT TECHNICIAN: 12 fields.
constexpr std::size_t RecordFields = 12;

bool parseRecord(const std::vector<std::string_view>& f, OutboxRecord& r) {
  if (f.size() != RecordFields || f[1].empty() || f[3].empty()) return false;
  int kind = -1;
  for (int i = 0; i < 4; ++i)
    if (f[2] == kKinds[i]) kind = i;
  // The kind is written for events only, so an empty field is valid and leaves the default, Note.
  const auto eventKind = f[5].empty() ? std::optional(EventKind::Note) : eventKindNamed(f[5]);
  long long vehicle = 0;
  const auto [end, ec] = std::from_chars(f[9].data(), f[9].data() + f[9].size(), vehicle);
  // The number must fill its field: an empty one or "12x" refuses the line.
  if (kind < 0 || !eventKind || ec != std::errc{} || end != f[9].data() + f[9].size()) return false;
  r.kind = static_cast<OutboxRecord::Kind>(kind);
  r.id = unescaped(f[1]), r.sessionUid = unescaped(f[3]);
  r.event.time = unescaped(f[4]);
  r.event.kind = *eventKind;
  // On a refusal from here on r is already partly filled; readOutbox drops it.
  if (!f[6].empty() && !(r.event.image = imageFromHex(f[6]))) return false;
  if (!f[7].empty() && !(r.event.before = imageFromHex(f[7]))) return false;
  r.event.detail = unescaped(f[8]);
  r.event.uid = r.kind == OutboxRecord::Kind::Event ? r.id : std::string();
  r.vehicleId = vehicle;
  r.port = unescaped(f[10]), r.technician = unescaped(f[11]);
  return true;
}
}  // namespace

// The order and number of fields must match what parseRecord reads by index; a line with other
// than 12 fields is refused there.
std::string outboxRecordLine(const OutboxRecord& r) {
  const bool event = r.kind == OutboxRecord::Kind::Event;
  std::string line = "R\t" + escaped(r.id) + "\t" + std::string(kKinds[static_cast<int>(r.kind)]) + "\t" +
                     escaped(r.sessionUid) + "\t" + escaped(r.event.time) + "\t" +
                     (event ? std::string(eventKindName(r.event.kind)) : std::string()) + "\t";
  line += (r.event.image ? imageHex(*r.event.image) : "") + "\t" +
          (r.event.before ? imageHex(*r.event.before) : "");
  return line + "\t" + escaped(r.event.detail) + "\t" + std::to_string(r.vehicleId) + "\t" + escaped(r.port) +
         "\t" + escaped(r.technician) + "\n";
}

std::string outboxWrittenLine(const std::string& id) { return "W\t" + escaped(id) + "\n"; }

std::vector<OutboxRecord> readOutbox(std::string_view text) {
  std::vector<OutboxRecord> records;
  std::set<std::string> written;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // cut short: never finished
    const auto f = fields(text.substr(start, end - start));
    start = end + 1;
    OutboxRecord r;
    if (f.size() == 2 && f[0] == "W")
      written.insert(unescaped(f[1]));
    else if (f[0] == "R" && parseRecord(f, r))
      records.push_back(std::move(r));
  }
  // Runs after the last line because a W follows its record. Every record with that ID goes, and
  // the rest keep their order.
  std::erase_if(records, [&](const OutboxRecord& r) { return written.count(r.id) > 0; });
  return records;
}

}  // namespace dravo
