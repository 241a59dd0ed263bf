#include "core/history/timeline.h"

#include <gtest/gtest.h>

#include "core/history/visit_report.h"
#include "support/register_images.h"

namespace dravo {
namespace {

RegisterImage block(std::uint8_t fill) { return testing::filledImage(fill); }

HistoryEvent event(EventKind kind, std::optional<RegisterImage> image = {},
                   std::optional<RegisterImage> before = {}, std::string detail = {}) {
  HistoryEvent e;
  e.kind = kind, e.image = image, e.before = before, e.detail = std::move(detail);
  return e;
}

TEST(Timeline, EachEventReadsAsItsCaptionSummaryAndChanges) {
  RegisterNames names;
  names[30] = "Hranice Max 1";
  RegisterImage changed = block(100);
  changed[30] = 120;
  struct Case {
    HistoryEvent event;
    TimelineEntry entry;
  };
  // A change is told only when both images are there: the read has no block before it and the
  // EEPROM copy none after it, so their summaries stay empty, while the reset's two equal blocks
  // say that nothing changed. A report is summarised by its file name, without the folders.
  const Case cases[] = {
      {event(EventKind::Read, block(100)), {"čtení z ŘJ", "", {}}},
      {event(EventKind::Send, changed, block(100)),
       {"odeslání do ŘJ", "změněno registrů: 1", {"Hranice Max 1: 100 → 120"}}},
      {event(EventKind::FactoryReset, block(100), block(100)), {"tovární nastavení", "beze změny", {}}},
      {event(EventKind::EepromToRam, {}, block(100)), {"EEPROM -> RAM", "", {}}},  // result not known
      {event(EventKind::Report, {}, {}, "/dílna/data/servisni-zprava_2026-12-16.pdf"),
       {"servisní zpráva", "servisni-zprava_2026-12-16.pdf", {}}},
      {event(EventKind::Note, {}, {}, "sonda vyměněna"), {"poznámka", "sonda vyměněna", {}}},
  };
  for (const Case& c : cases) {
    const TimelineEntry got = timelineEntry(c.event, names);
    EXPECT_EQ(got.caption, c.entry.caption);
    EXPECT_EQ(got.summary, c.entry.summary) << c.entry.caption;
    EXPECT_EQ(got.changeLines, c.entry.changeLines) << c.entry.caption;
  }
}

// The report's changes: the block before the session's first change, after its last.
TEST(Timeline, ASessionsChangeSpansItsFirstAndLastChange) {
  SessionChange session;
  session.add(event(EventKind::Read, block(1)));
  EXPECT_FALSE(session.before);
  session.add(event(EventKind::Send, block(2), block(1)));
  session.add(event(EventKind::Diagnostics));
  session.add(event(EventKind::Eeprom, block(3), block(2)));
  // The EEPROM event brings block 2 as its own before, which must not replace the 1 set by the
  // send; it moves only the end, to 3. The diagnostics carry no image and leave both ends alone.
  EXPECT_EQ(session.before, block(1));
  EXPECT_EQ(session.after, block(3));
}

}  // namespace
}  // namespace dravo

namespace dravo {
namespace {

// The visit on the report: what is known of the workshop and the vehicle, the session's
// changes register by register, the technician and the line to sign.
TEST(VisitReport, TheReportCarriesTheWorkshopVehicleChangesAndSignature) {
  RegisterNames names;
  names[30] = "Hranice Max 1";
  Visit visit;
  visit.workshop = {"Autoservis Brno", "", "+420 541 000 000"};
  visit.vehicle.emplace();
  visit.vehicle->plate = "1AB 2345", visit.vehicle->make = "Škoda", visit.vehicle->year = 2004;
  visit.vehicle->customer = "Jan Novák";
  RegisterImage after = block(100);
  after[30] = 120;
  visit.change.add(event(EventKind::Send, after, block(100)));
  visit.technician = "Petr";
  ServiceReport report;
  addVisit(report, visit, names);
  const std::string text = serviceReportText(report);
  // Each fragment is searched for on its own, so their order is not checked. The workshop's empty
  // middle field must leave no blank line between its neighbours.
  for (const char* expected :
       {"Dílna\nAutoservis Brno\n+420 541 000 000\n", "SPZ: 1AB 2345\nVozidlo: Škoda 2004\n",
        "Zákazník: Jan Novák\n", "Hranice Max 1: 100 → 120\n", "Technik: Petr\n", "Podpis technika: "})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n--\n" << text;
  EXPECT_EQ(text.find("VIN"), std::string::npos);  // not known: not printed

  ServiceReport unknown;  // no vehicle, nothing changed: said so, still a line to sign
  addVisit(unknown, {}, names);
  EXPECT_NE(serviceReportText(unknown).find("Nastavení se při této návštěvě neměnilo."), std::string::npos);
  EXPECT_TRUE(unknown.head.empty());
}

// One car, however its plate was typed; a name shown never reorders or hides what follows.
TEST(HistoryText, APlateHasOneFormAndTextIsShownWithoutHiddenCharacters) {
  const struct {
    const char *typed, *key;
  } plates[] = {
      {"1AB 2345", "1AB2345"},      {"1ab 2345", "1AB2345"},     {"1AB  2345", "1AB2345"},
      {"1AB\u200B2345", "1AB2345"}, {" 1AB\t2345\n", "1AB2345"}, {"1AB\u00A02345", "1AB2345"},
      {"\u200F1AB2345", "1AB2345"}, {"ŽĎ 123", "ŽĎ123"},         {"", ""},
  };
  for (const auto& p : plates) EXPECT_EQ(plateKey(p.typed), p.key) << p.typed;
  const struct {
    const char *stored, *shown;
  } texts[] = {
      {"Jan Novák", "Jan Novák"},         {"Jan\u202ENovák", "JanNovák"}, {"a\x1b[31mb", "a[31mb"},
      {"two\nlines\ttab", "twolinestab"}, {"\u2066x\u2069", "x"},         {"bad \xff byte", "bad \xff byte"},
  };
  for (const auto& t : texts) EXPECT_EQ(shownText(t.stored), t.shown) << t.stored;
}

// An export read by a spreadsheet: a field it would run as a formula is shown as text.
TEST(HistoryCsv, AFieldIsQuotedAndNeverRunAsAFormula) {
  const struct {
    const char *value, *field;
  } cases[] = {
      {"golf.cfg", "golf.cfg"},
      {"", ""},
      {"a, b", "\"a, b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
      {"+420 777 123 456", "'+420 777 123 456"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tcmd", "'\tcmd"},
      {"\rcmd", "\"'\rcmd\""},
      {"a=b", "a=b"},
  };
  for (const auto& c : cases) EXPECT_EQ(csvField(c.value), c.field) << c.value;
}

}  // namespace
}  // namespace dravo
