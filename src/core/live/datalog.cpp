/*
 * Turns live frames, marks and register images into the text lines of a recording, and parses such
 * lines back with strict checks. In reading, each line goes by its start to the image, comment,
 * column or row parser, and each of these reports trouble as a message, empty when the line is
 * good. The reader carries the last row's time, the column count and the image in force from line
 * to line, so lines must come in file order. Writing gathers lines in a buffer that goes to a sink
 * in batches.
 */
#include "core/live/datalog.h"

#include <charconv>
#include <cstdio>

#include "core/live/log_messages.h"

namespace dravo {

namespace {
// Indexed by LoadRegion, and parseRow casts the index back, so the order must follow the enum.
const char* const kRegions[LoadRegionCount] = {"Vol", "Maly", "Velky", "Max"};

std::string volts(int reading) {
  std::string v = voltageText(reading);
  return v.substr(0, v.size() - 2);  // without " V"
}

// The whole text must be one number within lo and hi, both included: an empty field, "5x", " 5"
// and "+5" all give nullopt.
std::optional<long long> number(std::string_view s, long long lo, long long hi) {
  long long v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc{} || ptr != s.data() + s.size() || v < lo || v > hi) return std::nullopt;
  return v;
}

// Empty parts are kept, so "a,,b" gives three and an empty line gives one. The parts point into
// the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view line, char sep) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(sep, start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::array<std::uint8_t, BlockLength>> imageFromHex(std::string_view hex) {
  if (hex.size() != 2 * BlockLength) return std::nullopt;
  std::array<std::uint8_t, BlockLength> image{};
  for (std::size_t i = 0; i < BlockLength; ++i) {
    unsigned v = 0;
    const auto [ptr, ec] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, v, 16);
    // With "5G" the parse succeeds but stops after one digit; the pointer check refuses it.
    if (ec != std::errc{} || ptr != hex.data() + 2 * i + 2) return std::nullopt;
    image[i] = static_cast<std::uint8_t>(v);
  }
  return image;
}
}  // namespace

const char* regionName(LoadRegion region) { return kRegions[static_cast<int>(region)]; }

namespace {
std::string hexOf(const std::array<std::uint8_t, BlockLength>& image) {
  std::string text;
  char hex[3];
  for (std::uint8_t b : image) {
    std::snprintf(hex, sizeof hex, "%02X", b);
    text += hex;
  }
  return text;
}
}  // namespace

std::string datalogHeaderText(const DatalogHeader& h) {
  std::string text = "# Dravo " + h.version + "; port " + h.port;
  if (h.image) text += "; image " + hexOf(*h.image);
  return text + "\n" + std::string(DatalogColumns) + "\n";
}

std::string datalogImageLine(const std::optional<std::array<std::uint8_t, BlockLength>>& image,
                             std::int64_t ms) {
  return "# image " + (image ? hexOf(*image) : std::string("none")) + " at " + std::to_string(ms) + " ms\n";
}

DatalogRow datalogRowOf(std::span<const std::uint8_t> frame, std::int64_t ms, std::string time,
                        const RegisterBlock& image, bool tpsRising, bool emulationRunning) {
  const LiveReadings r = decodeLiveFrame(frame);
  // The mask keeps the code within 0 to 127, the range parseRow accepts, and leaves -1 free to
  // mean that no test ran.
  return {ms,
          std::move(time),
          r.tps,
          r.lambda,
          r.position,
          selectLoadRegion(image, r.tps, tpsRising),
          emulationRunning ? r.emulationCode & 0x7F : -1};
}

std::string datalogRowLine(const DatalogRow& r) {
  return std::to_string(r.ms) + "," + r.time + "," + std::to_string(r.tps) + "," + std::to_string(r.lambda) +
         "," + std::to_string(r.position) + "," + volts(r.lambda) + "," + volts(r.tps) + "," +
         regionName(r.region) + "," + (r.emulationCode >= 0 ? std::to_string(r.emulationCode) : "") +
         (r.shown ? ",1\n" : ",0\n");
}

std::string datalogMarkLine(const DatalogMark& m) {
  return "# mark " + std::to_string(m.number) + " at " + std::to_string(m.ms) + " ms\n";
}

namespace {
// YYYY-MM-DDTHH:MM:SS, then anything (fractions of a second, a zone), each field in range.
bool isWallClock(std::string_view t) {
  static constexpr std::string_view shape = "DDDD-DD-DDTDD:DD:DD";
  if (t.size() < shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i)
    if (shape[i] == 'D' ? (t[i] < '0' || t[i] > '9') : t[i] != shape[i]) return false;
  // Reads the two digits at an offset, already known to be digits. The day is checked against 31
  // whatever the month, and second 60 passes, as in a leap second.
  const auto two = [&](std::size_t at) { return (t[at] - '0') * 10 + (t[at + 1] - '0'); };
  return two(5) >= 1 && two(5) <= 12 && two(8) >= 1 && two(8) <= 31 && two(11) < 24 && two(14) < 60 &&
         two(17) < 61;
}

// One data line, or the reason it is not one. PREVIOUS is the time of the row before; COLUMNS
// is 9 in a recording from before the shown column.
std::string parseRow(std::string_view line, std::int64_t previous, std::size_t columns, DatalogRow& row) {
  const auto f = split(line, ',');
  if (f.size() != columns) return message(LogMsg::ColumnCount, {std::to_string(columns)});
  if (columns == 10 && f[9] != "0" && f[9] != "1") return message(LogMsg::Shown);
  // The row before sets the lower bound: an equal time passes, an earlier one is refused. Up to
  // 2^53 a double holds every whole number exactly.
  const auto ms = number(f[0], previous, 1LL << 53);
  const auto tps = number(f[2], 0, 255), lambda = number(f[3], 0, 255), position = number(f[4], 0, 255);
  if (!ms) return message(LogMsg::TimeBack);
  if (!isWallClock(f[1])) return message(LogMsg::WallClock);
  if (!tps || !lambda || !position) return message(LogMsg::Reading);
  // The volts columns are derived, so they are recomputed and compared as text: a reading changed
  // without its voltage is caught. A change to how volts are formatted would make older recordings
  // fail here.
  if (f[5] != volts(static_cast<int>(*lambda)) || f[6] != volts(static_cast<int>(*tps)))
    return message(LogMsg::Volts);
  int region = -1;
  for (int i = 0; i < LoadRegionCount; ++i)
    if (f[7] == kRegions[i]) region = i;
  if (region < 0) return message(LogMsg::Region);
  // An empty field becomes -1, which is a value; nullopt is left for a code that is malformed or
  // out of range.
  const auto code = f[8].empty() ? std::optional<long long>(-1) : number(f[8], 0, 127);
  if (!code) return message(LogMsg::EmulationCode);
  row = {*ms,
         std::string(f[1]),
         static_cast<int>(*tps),
         static_cast<int>(*lambda),
         static_cast<int>(*position),
         static_cast<LoadRegion>(region),
         static_cast<int>(*code)};
  // The column count is tested first because a nine-column row has no f[9].
  row.shown = columns == 9 || f[9] == "1";
  return {};
}

// "# image HEX at MS ms" or "# image none at MS ms": the image in force from there on.
std::string parseImageLine(std::string_view line, std::int64_t previous, DatalogRead& out, int& current) {
  // The prefix with its space is 8 characters. The bare "# image" has 7 and reaches this function
  // too; substr(8) would throw on it.
  if (line.size() <= 8) return message(LogMsg::Image);  // cut short
  const auto w = split(line.substr(8), ' ');
  const auto ms = w.size() == 4 ? number(w[2], previous, 1LL << 53) : std::nullopt;
  if (!ms || w[1] != "at" || w[3] != "ms") return message(LogMsg::Image);
  // "none" is a good line: it sets the index to -1 and returns an empty message.
  if (w[0] == "none") return current = -1, std::string();
  const auto image = imageFromHex(w[0]);
  if (!image) return message(LogMsg::Image);
  out.images.push_back(*image);
  current = static_cast<int>(out.images.size()) - 1;
  return {};
}

// A comment line: the first one is the header; marks are numbered.
std::string parseComment(std::string_view line, bool first, DatalogRead& out) {
  if (line.rfind("# mark ", 0) == 0) {
    const auto w = split(line.substr(7), ' ');
    const auto n = w.size() == 4 ? number(w[0], 1, 1 << 30) : std::nullopt;
    // A mark's time is not compared with the rows around it.
    const auto ms = w.size() == 4 ? number(w[2], 0, 1LL << 53) : std::nullopt;
    if (!n || !ms || w[1] != "at" || w[3] != "ms") return message(LogMsg::Mark);
    out.marks.push_back({static_cast<int>(*n), *ms});
  } else if (first && line.rfind("# Dravo ", 0) == 0) {
    for (std::string_view part : split(line.substr(2), ';')) {
      while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
      if (part.rfind("Dravo ", 0) == 0) out.header.version = std::string(part.substr(6));
      if (part.rfind("port ", 0) == 0) out.header.port = std::string(part.substr(5));
      // The assignment inside the condition stores the image and tests it at once, so unreadable
      // hex ends the reading instead of passing as a header without an image.
      if (part.rfind("image ", 0) == 0 && !(out.header.image = imageFromHex(part.substr(6))))
        return message(LogMsg::Image);
    }
    if (out.header.image) out.images.push_back(*out.header.image);
  }
  return {};
}
}  // namespace

bool DatalogReader::take(std::string_view line, std::optional<DatalogRow>& row) {
  // Cleared first, so that a caller reusing the same variable never sees the previous line's row
  // again.
  row.reset();
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty()) return true;
  // Tested before the general comment branch, where an image line would pass as an unknown comment
  // and the rows after it would keep the old image.
  if (line == "# image" || line.rfind("# image ", 0) == 0)
    return bad(parseImageLine(line, previous_, out_, image_));
  if (line.front() == '#') {
    const std::string problem = parseComment(line, lineNumber_ == 1, out_);
    if (lineNumber_ == 1 && !out_.images.empty()) image_ = 0;
    return bad(problem);
  }
  if (columns_ == 0) {
    // An unknown column line leaves the count at 0 and is refused, so no row is parsed before its
    // layout is known.
    columns_ = line == DatalogColumns ? 10 : line == DatalogColumnsWithoutShown ? 9 : 0;
    return bad(columns_ == 0 ? message(LogMsg::NoColumns) : std::string());
  }
  DatalogRow taken;
  const std::string problem = parseRow(line, previous_, columns_, taken);
  if (!problem.empty()) return bad(problem);
  taken.image = image_;
  // Moves on only after a good row; image and mark lines leave it alone.
  previous_ = taken.ms;
  row = std::move(taken);
  return true;
}

void DatalogReader::tooLong() {
  // An overlong line never goes through take(), so it is counted here to keep badLine right.
  ++lineNumber_;
  bad(message(LogMsg::LineTooLong, {std::to_string(LongestLine)}));
}

// Gives true when there is no problem. A second failure would overwrite the first, so callers stop
// at the first false.
bool DatalogReader::bad(std::string problem) {
  if (problem.empty()) return true;
  out_.badLine = lineNumber_;
  out_.problem = std::move(problem);
  return false;
}

DatalogRead readDatalog(std::string_view text) {
  DatalogReader reader;
  std::vector<DatalogRow> rows;
  std::optional<DatalogRow> row;
  for (std::string_view line : split(text, '\n')) {
    const bool good = reader.take(line, row);
    // A text ending in a newline yields one last empty line, which take() accepts without a row.
    if (row) rows.push_back(std::move(*row));
    if (!good) break;
  }
  DatalogRead out = reader.read();
  out.rows = std::move(rows);
  return out;
}

bool DatalogWriter::add(std::string_view line, std::int64_t nowMs) {
  if (failed_) return false;
  pending_ += line;
  // Flushes after a second or at 65536 bytes, whichever comes first. Until then true means only
  // that the line is buffered; whatever is pending at the end needs a call to flush().
  if (nowMs - lastFlush_ >= FlushEveryMs || pending_.size() >= (1 << 16)) {
    lastFlush_ = nowMs;
    return flush();
  }
  return true;
}

bool DatalogWriter::flush() {
  if (failed_) return false;
  if (!pending_.empty() && !sink_(pending_)) failed_ = true;
  // Cleared even when the sink failed: that batch is not tried again, and failed_ refuses
  // everything after it.
  pending_.clear();
  return !failed_;
}

}  // namespace dravo
