// A recording of a drive: one CSV line per accepted live frame, marks the technician sets,
// and a first line that says which tool, port and register image it was made with. Every
// frame that came is kept; "shown" is 0 for one held back as a value the unit cannot have
// sent (noise on the line), which the readers leave out. The
// image is the unit's: when it is not known yet at the start, or changes during the drive (a
// send, another unit behind the cable, settings that could not be read), an image line says
// so, and each row is judged by the image line before it.
//
//   # Dravo 0.1; port /dev/ttyUSB0; image 01050A...03
//   ms,time,tps,lambda,position,lambda_v,tps_v,region,emulation,shown
//   0,2026-12-15T23:21:10.123,20,31,75,0.62,0.40,Vol,,1
//   # mark 1 at 5230 ms
//   # image 01050B...03 at 6100 ms       (or "# image none at 6100 ms": not known from here)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/live/live_readout.h"

namespace dravo {

inline constexpr std::string_view DatalogColumns =
    "ms,time,tps,lambda,position,lambda_v,tps_v,region,emulation,shown";
// Recordings made before the column was added: every row was shown.
inline constexpr std::string_view DatalogColumnsWithoutShown =
    "ms,time,tps,lambda,position,lambda_v,tps_v,region,emulation";

struct DatalogHeader {
  std::string version, port;
  std::optional<std::array<std::uint8_t, BlockLength>> image;
};

struct DatalogRow {
  std::int64_t ms = 0;  // since the recording began
  std::string time;     // wall clock, ISO 8601
  int tps = 0, lambda = 0, position = 0;
  LoadRegion region = LoadRegion::Idle;
  int emulationCode = -1;  // -1: no test ran
  int image = -1;          // read back: the index in DatalogRead::images in force, -1 none
  bool shown = true;       // false: held back as noise, not shown nor judged
};

// One live frame as a row: its readings, its load region against the image the frame was
// judged by, and the emulation code while a test runs (the low seven bits of the frame's).
DatalogRow datalogRowOf(std::span<const std::uint8_t> frame, std::int64_t ms, std::string time,
                        const RegisterBlock& image, bool tpsRising, bool emulationRunning);

struct DatalogMark {
  int number = 0;
  std::int64_t ms = 0;
};

const char* regionName(LoadRegion region);                   // Vol, Maly, Velky, Max
std::string datalogHeaderText(const DatalogHeader& header);  // the first line and the columns
std::string datalogRowLine(const DatalogRow& row);
std::string datalogMarkLine(const DatalogMark& mark);
// The unit's image from MS on; none: not known from there.
std::string datalogImageLine(const std::optional<std::array<std::uint8_t, BlockLength>>& image,
                             std::int64_t ms);

// A recording read back up to its first bad line.
struct DatalogRead {
  DatalogHeader header;
  std::vector<DatalogRow> rows;
  std::vector<DatalogMark> marks;
  std::vector<std::array<std::uint8_t, BlockLength>> images;  // the header's first, then each line's
  int badLine = 0;                                            // 1-based; 0 when every line was read
  std::string problem;                                        // what is wrong with it
};
DatalogRead readDatalog(std::string_view text);

// A recording read line by line, so that one of any length is judged in constant memory: each
// row goes to the caller as it is read, the rest is kept as readDatalog keeps it (no rows).
class DatalogReader {
 public:
  static constexpr std::size_t LongestLine = 4096;  // a recording's lines are far shorter
  // False at the first bad line (read() says which and why); ROW holds the line's row, if any.
  bool take(std::string_view line, std::optional<DatalogRow>& row);
  void tooLong();  // the next line is longer than LongestLine: it is the first bad one
  const DatalogRead& read() const { return out_; }

 private:
  bool bad(std::string problem);
  DatalogRead out_;
  std::size_t columns_ = 0;  // 0 until the column line
  std::int64_t previous_ = 0;
  int lineNumber_ = 0, image_ = -1;
};

// Keeps lines and hands them to the sink at least once a second. A sink that fails (disk
// full, folder gone) stops the writer; what it took before stays written.
class DatalogWriter {
 public:
  using Sink = std::function<bool(std::string_view)>;
  static constexpr std::int64_t FlushEveryMs = 1000;

  DatalogWriter(Sink sink, std::int64_t nowMs) : sink_(std::move(sink)), lastFlush_(nowMs) {}
  bool add(std::string_view line, std::int64_t nowMs);  // false once the sink has failed
  bool flush();
  bool failed() const { return failed_; }

 private:
  Sink sink_;
  std::string pending_;
  std::int64_t lastFlush_;
  bool failed_ = false;
};

}  // namespace dravo
