/*
 * Checks the outbox's text format from both ends: outboxRecordLine turns a record into text,
 * outboxWrittenLine marks an id as stored, and readOutbox takes the joined text and returns the
 * records still waiting. The first test sends one record of each of four kinds through that round
 * trip and compares fields; the second joins three events with marks and damaged lines and
 * compares the ids left, in order. The text is passed as strings, so no file is touched.
 */
#include "core/history/outbox.h"

#include <gtest/gtest.h>

#include "support/register_images.h"

namespace dravo {
namespace {

// Session and time are the same for each record, so a test sets only the fields it is about.
// event.uid is not set here: the reader has to fill it from the id, as the check for "e1" shows.
OutboxRecord record(OutboxRecord::Kind kind, std::string id) {
  OutboxRecord r;
  r.kind = kind, r.id = std::move(id), r.sessionUid = "s1";
  r.event.time = "2026-12-16T10:32:05Z";
  return r;
}

// Every field of each kind of record comes back as it was made, text with tabs, line breaks
// and backslashes included.
TEST(Outbox, RecordsComeBackAsMade) {
  OutboxRecord start = record(OutboxRecord::Kind::Start, "s1");
  start.port = "/dev/ttyUSB0", start.technician = "Novák\tmladší";
  OutboxRecord event = record(OutboxRecord::Kind::Event, "e1");
  event.event.kind = EventKind::Send;
  // Two different fills, so that image and before changing places in the line would fail the
  // checks below.
  event.event.image = testing::filledImage(7), event.event.before = testing::filledImage(9);
  event.event.detail = "zaloha\\2026.cfg\nřádek dva";
  OutboxRecord file = record(OutboxRecord::Kind::File, "f1");
  file.vehicleId = 42;
  const OutboxRecord end = record(OutboxRecord::Kind::End, "x1");
  const std::vector<OutboxRecord> back = readOutbox(outboxRecordLine(start) + outboxRecordLine(event) +
                                                    outboxRecordLine(file) + outboxRecordLine(end));
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[0].kind, OutboxRecord::Kind::Start);
  EXPECT_EQ(back[0].technician, "Novák\tmladší");
  EXPECT_EQ(back[0].port, "/dev/ttyUSB0");
  EXPECT_EQ(back[1].event.kind, EventKind::Send);
  EXPECT_EQ(back[1].event.image, testing::filledImage(7));
  EXPECT_EQ(back[1].event.before, testing::filledImage(9));
  EXPECT_EQ(back[1].event.detail, "zaloha\\2026.cfg\nřádek dva");
  EXPECT_EQ(back[1].event.uid, "e1");
  EXPECT_EQ(back[1].event.time, "2026-12-16T10:32:05Z");
  EXPECT_EQ(back[2].vehicleId, 42);
  EXPECT_EQ(back[3].kind, OutboxRecord::Kind::End);
  for (const OutboxRecord& r : back) EXPECT_EQ(r.sessionUid, "s1");
}

// What the database holds is left out; a line cut short or not understood is skipped, and
// what follows it is read.
TEST(Outbox, OnlyWhatIsNotWrittenComesBack) {
  const std::string a = outboxRecordLine(record(OutboxRecord::Kind::Event, "a"));
  const std::string b = outboxRecordLine(record(OutboxRecord::Kind::Event, "b"));
  const std::string c = outboxRecordLine(record(OutboxRecord::Kind::Event, "c"));
  // A written mark counts wherever it stands: with b's mark ahead of both records, only a comes
  // back, so a reader that looked for marks only after a record would fail.
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> ids;
  } cases[] = {
      {"nothing", "", {}},
      {"all waiting", a + b + c, {"a", "b", "c"}},
      {"one written", a + b + outboxWrittenLine("a") + c, {"b", "c"}},
      {"written before it was read back", outboxWrittenLine("b") + a + b, {"a"}},
      {"the last line cut short by a power cut", a + b.substr(0, b.size() / 2), {"a"}},
      {"a damaged line between", a + "R\tx\tnonsense\n" + "garbage\n" + c, {"a", "c"}},
      {"an image that is not one", a + "R\td\tevent\ts1\tt\tsend\tZZ\t\t\t0\t\t\n" + c, {"a", "c"}},
  };
  for (const auto& k : cases) {
    std::vector<std::string> ids;
    for (const OutboxRecord& r : readOutbox(k.text)) ids.push_back(r.id);
    EXPECT_EQ(ids, k.ids) << k.what;
  }
}

}  // namespace
}  // namespace dravo
