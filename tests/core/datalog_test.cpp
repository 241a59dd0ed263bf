#include "core/live/datalog.h"

#include <gtest/gtest.h>

#include "core/registers/register_names.h"

namespace dravo {
namespace {

// The wall-clock text is the same in each row, so only ms sets them apart in time. A code of -1
// means none and is written as an empty last field.
DatalogRow row(std::int64_t ms, int tps, int lambda, int position, LoadRegion region = LoadRegion::Idle,
               int code = -1) {
  return {ms, "2026-12-15T23:21:10.123", tps, lambda, position, region, code};
}

TEST(Datalog, RoundTripWithHeaderRowsAndMarks) {
  DatalogHeader header{"0.1", "/dev/ttyUSB0", std::array<std::uint8_t, BlockLength>{}};
  (*header.image)[0] = SOH;
  (*header.image)[21] = 0xAB;
  (*header.image)[33] = ETX;
  std::string text = datalogHeaderText(header);
  text += datalogRowLine(row(0, 20, 31, 75));
  text += datalogMarkLine({1, 120});
  text += datalogRowLine(row(120, 255, 0, 128, LoadRegion::Maximum, 7));
  EXPECT_EQ(text.substr(text.find('\n') + 1, text.find('\n', text.find('\n') + 1) - text.find('\n') - 1),
            DatalogColumns);
  EXPECT_NE(text.find("0,2026-12-15T23:21:10.123,20,31,75,0.62,0.40,Vol,,1\n"), std::string::npos);

  const DatalogRead back = readDatalog(text);
  EXPECT_EQ(back.badLine, 0) << back.problem;
  EXPECT_EQ(back.header.version, "0.1");
  EXPECT_EQ(back.header.port, "/dev/ttyUSB0");
  ASSERT_TRUE(back.header.image);
  EXPECT_EQ((*back.header.image)[21], 0xAB);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[1].tps, 255);
  EXPECT_EQ(back.rows[1].position, 128);
  EXPECT_EQ(back.rows[1].region, LoadRegion::Maximum);
  EXPECT_EQ(back.rows[1].emulationCode, 7);
  EXPECT_EQ(back.rows[0].emulationCode, -1);
  ASSERT_EQ(back.marks.size(), 1u);
  EXPECT_EQ(back.marks[0].number, 1);
  EXPECT_EQ(back.marks[0].ms, 120);
}

// A recording begun before the unit's block was read, during which the unit changed and then
// could not be read: each row carries the image in force where it was recorded.
TEST(Datalog, EachRowIsJudgedByTheImageLineBeforeIt) {
  std::array<std::uint8_t, BlockLength> a{}, b{};
  a[reg::VolDorMax] = 90;
  b[reg::VolDorMax] = 115;
  for (const bool inHeader : {false, true}) {
    std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", inHeader ? std::optional(a) : std::nullopt});
    text += datalogRowLine(row(0, 20, 31, 75));
    if (!inHeader) text += datalogImageLine(a, 5);
    text +=
        datalogRowLine(row(10, 20, 31, 75)) + datalogImageLine(b, 20) + datalogRowLine(row(20, 20, 31, 75));
    text += datalogImageLine(std::nullopt, 30) + datalogRowLine(row(30, 20, 31, 75));
    const DatalogRead back = readDatalog(text);
    ASSERT_EQ(back.badLine, 0) << back.problem;
    ASSERT_EQ(back.images.size(), 2u);
    EXPECT_EQ(back.images[0], a);
    EXPECT_EQ(back.images[1], b);
    std::vector<int> images;
    for (const DatalogRow& r : back.rows) images.push_back(r.image);
    EXPECT_EQ(images, (std::vector<int>{inHeader ? 0 : -1, 0, 1, -1})) << inHeader;
  }
}

// A damaged recording is read up to its first bad line, which is named.
// A good row with one field replaced (or, past the last, one more field).
std::string withField(const std::string& line, std::size_t field, const std::string& value) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1)
    fields.push_back(line.substr(from, comma - from));
  // No comma follows the last field, so the loop leaves it for here. Without an emulation code it
  // is empty but still counts as the ninth, which is why index 9 appends a field.
  fields.push_back(line.substr(from, line.size() - from - 1));  // without the newline
  if (field < fields.size())
    fields[field] = value;
  else
    fields.push_back(value);
  std::string out;
  // The comma is left out while out is empty, which works because the first field, the time in ms,
  // has text.
  for (const std::string& f : fields) out += (out.empty() ? "" : ",") + f;
  return out + "\n";
}

// Each rule of a row alone: the rest of the row is a good one, later than the row before.
TEST(Datalog, EachRuleOfARowRefusesItAlone) {
  const std::string head = "# Dravo 0.1; port COM2\n" + std::string(DatalogColumns) + "\n";
  const std::string first = datalogRowLine(row(10, 20, 31, 75));
  const std::string later = datalogRowLine(row(20, 20, 31, 75));
  ASSERT_EQ(readDatalog(head + first + later).badLine, 0);
  const struct {
    const char* what;
    std::size_t field;
    const char* value;
  } cases[] = {
      {"lambda volts off by one step", 5, "0.64"},
      {"TPS volts of another reading", 6, "0.42"},
      {"wall-clock time not a time", 1, "2026-13-45T25:61:10.123"},
      {"wall-clock time not ISO", 1, "15.12.2026 23:21"},
      {"an extra column", 10, "7"},
      {"shown neither 0 nor 1", 9, "yes"},
  };
  for (const auto& c : cases) {
    const DatalogRead r = readDatalog(head + first + withField(later, c.field, c.value));
    EXPECT_EQ(r.badLine, 4) << c.what;
    EXPECT_EQ(r.rows.size(), 1u) << c.what;
  }
}

TEST(Datalog, ReadUpToTheFirstBadLine) {
  const std::string head = "# Dravo 0.1; port COM2\n" + std::string(DatalogColumns) + "\n";
  const std::string good = datalogRowLine(row(10, 20, 31, 75));
  struct Case {
    std::string text;
    int badLine;
    std::size_t rows;
  };
  const Case cases[] = {
      {head + good + good, 0, 2},
      {head + good + "11,2026-12-15T23:21:10.200,20,31\n" + good, 4, 1},              // columns missing
      {head + good + "5,2026-12-15T23:21:10.200,20,31,75,0.62,0.40,Vol,,1\n", 4, 1},  // time goes back
      {head + good + "20,2026-12-15T23:21:10.200,300,31,75,0.62,6.00,Vol,,1\n", 4, 1},
      {head + good + "20,2026-12-15T23:21:10.200,20,31,75,0.99,0.40,Vol,,1\n", 4, 1},  // volts
      {head + good + "20,2026-12-15T23:21:10.200,20,31,75,0.62,0.40,Nowhere,,1\n", 4, 1},
      {head + good + "20,2026-12-15T23:21:10.200,20,31,75,0.62,0.40,Vol,200,1\n", 4, 1},
      {head + good + "# mark one at x ms\n", 4, 1},
      {"ms,time\n" + good, 1, 0},                // no column line
      {head + good + good.substr(0, 12), 4, 1},  // cut off mid-line by a full disk
      {head + good + "\r\n" + good, 0, 2},
      {head + good + "# image 0102 at 10 ms\n", 4, 1},  // an image cut short
      {head + good + "# image\n" + good, 4, 1},         // an image line cut to its word
      {head + good + "# image none at 5 ms\n", 4, 1},   // before the row it follows
      {head + good + "# image none at 10 ms\n" + good, 0, 2},
  };
  for (const Case& c : cases) {
    const DatalogRead r = readDatalog(c.text);
    EXPECT_EQ(r.badLine, c.badLine) << c.text;
    EXPECT_EQ(r.rows.size(), c.rows) << c.text;
    EXPECT_EQ(r.problem.empty(), c.badLine == 0) << c.text;
  }
}

// Every frame that came is kept; one held back as noise says so. A recording made before the
// column was added reads with every row shown.
TEST(Datalog, ARowSaysWhetherItWasShown) {
  DatalogRow noise = row(20, 84, 31, 75);
  noise.shown = false;
  const std::string head = "# Dravo 0.1; port COM2\n" + std::string(DatalogColumns) + "\n";
  const DatalogRead now = readDatalog(head + datalogRowLine(row(10, 20, 31, 75)) + datalogRowLine(noise));
  ASSERT_EQ(now.rows.size(), 2u) << now.problem;
  EXPECT_TRUE(now.rows[0].shown);
  EXPECT_FALSE(now.rows[1].shown);
  const DatalogRead before =
      readDatalog("# Dravo 0.1; port COM2\n" + std::string(DatalogColumnsWithoutShown) +
                  "\n10,2026-12-15T23:21:10.123,20,31,75,0.62,0.40,Vol,\n");
  ASSERT_EQ(before.rows.size(), 1u) << before.problem;
  EXPECT_TRUE(before.rows[0].shown);
}

TEST(Datalog, TheWriterFlushesEverySecondAndStopsWhenTheSinkFails) {
  std::string disk;
  bool full = false;
  // The sink returns false when it cannot write; otherwise the comma expression appends the text
  // and gives true. The 0 is the start time from which the first second counts.
  DatalogWriter writer([&](std::string_view s) { return full ? false : (disk += s, true); }, 0);
  EXPECT_TRUE(writer.add("a\n", 100));
  EXPECT_TRUE(disk.empty());  // kept
  EXPECT_TRUE(writer.add("b\n", 1000));
  EXPECT_EQ(disk, "a\nb\n");  // a second on: written
  EXPECT_TRUE(writer.add("c\n", 1500));
  full = true;
  // The line c was still waiting, so this flush has something to write and meets the full disk.
  EXPECT_FALSE(writer.flush());
  EXPECT_TRUE(writer.failed());
  EXPECT_FALSE(writer.add("d\n", 5000));
  EXPECT_EQ(disk, "a\nb\n");  // what was written stays
}

}  // namespace
}  // namespace dravo
