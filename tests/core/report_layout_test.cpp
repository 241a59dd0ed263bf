// The service report's layout: where each part goes, and the blocks as plain text.
#include "core/diagnostics/report_layout.h"

#include <gtest/gtest.h>

namespace dravo {
namespace {

// A block in a few words: its kind, its type when small, and what tells it apart.
struct Outline {
  std::string operator()(const ReportTitle& b) const { return "title " + b.text; }
  std::string operator()(const ReportHeading& b) const { return "heading " + b.text; }
  std::string operator()(const ReportLines& b) const {
    std::string t = b.small ? "small lines" : "lines";
    for (const std::string& line : b.lines) t += " " + line;
    return t;
  }
  std::string operator()(const ReportFields& b) const {
    std::string t = "fields";
    for (const ReportLine& row : b.rows) t += " " + row.label;
    return t;
  }
  std::string operator()(const ReportTable& b) const {
    return std::string(b.small ? "small table " : "table ") + std::to_string(b.rows.size());
  }
  std::string operator()(const ReportGap& b) const { return "gap " + std::to_string(int(b.millimetres)); }
};

std::vector<std::string> outline(const ServiceReport& report) {
  std::vector<std::string> out;
  for (const ReportBlock& block : serviceReportLayout(report)) out.push_back(std::visit(Outline{}, block));
  return out;
}

ServiceReport bare() {
  ServiceReport r;
  r.title = "Zpráva", r.date = {"Datum", "1.1."};
  r.unitHeading = "Jednotka", r.unit = {{"verze", "21"}, {"rok", "2019"}};
  r.errorsHeading = "Chyby", r.registersHeading = "Registry";
  r.registers = {{0, "začátek", "-", "", 1}, {7, "LAMST", "00000010", "typ: stała", 2}};
  return r;
}

ServiceReport withVisit() {
  ServiceReport r = bare();
  r.registersNotes = {"načteno 1. 1."};
  r.head = {{"Dílna", {}, {"Autoservis", "Brno"}}, {"Vozidlo", {{"SPZ", "1AB"}}, {}}};
  r.changes = {{"Změny", {}, {"Reg5: 12 → 15"}}, {"Jízda", {}, {"v pořádku"}}};
  r.closing = {"Technik: Petr", "Podpis"};
  return r;
}

// The visit's workshop and vehicle go above the unit, its changes and the drive below the
// error counters, the register image in small type, each line to sign with room above it.
TEST(ReportLayout, EachPartOfTheReportHasItsPlace) {
  const std::vector<std::string> unitAndErrors = {"heading Jednotka", "fields verze rok", "gap 6",
                                                  "heading Chyby",    "table 4",          "gap 6"};
  const struct {
    const char* what;
    ServiceReport report;
    std::vector<std::vector<std::string>> parts;
  } cases[] = {
      {"the unit alone",
       bare(),
       {{"title Zpráva", "lines Datum: 1.1.", "gap 6"},
        unitAndErrors,
        {"heading Registry", "small table 2"}}},
      {"a visit",
       withVisit(),
       {{"title Zpráva", "lines Datum: 1.1.", "gap 6"},
        {"heading Dílna", "lines Autoservis Brno", "gap 6", "heading Vozidlo", "fields SPZ", "gap 6"},
        unitAndErrors,
        {"heading Změny", "lines Reg5: 12 → 15", "gap 6", "heading Jízda", "lines v pořádku", "gap 6"},
        {"heading Registry", "small lines načteno 1. 1.", "small table 2"},
        {"gap 8", "lines Technik: Petr", "gap 8", "lines Podpis"}}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> expected;
    for (const auto& part : c.parts) expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(outline(c.report), expected) << c.what;
  }
}

// Each kind of block as text: a table's cells apart by tabs, a row's detail after them.
TEST(ReportLayout, TheTextSaysEachBlockOnItsLines) {
  const struct {
    ReportBlock block;
    std::string text;
  } cases[] = {
      {ReportTitle{"Zpráva"}, "Zpráva\n"},
      {ReportHeading{"Chyby"}, "Chyby\n"},
      {ReportLines{{"Dílna", "Brno"}, true}, "Dílna\nBrno\n"},
      {ReportFields{{{"SPZ", "1AB"}, {"VIN", "TMB"}}, 45}, "SPZ: 1AB\nVIN: TMB\n"},
      {ReportTable{{0, 55, 85}, {"", "bogata", "uboga"}, {{{"bieg jałowy", "3", "1"}, ""}}, 0, false},
       "\tbogata\tuboga\nbieg jałowy\t3\t1\n"},
      {ReportTable{{0, 10}, {}, {{{"7", "LAMST"}, "typ: stała"}, {{"8", "Reg8"}, ""}}, 14, true},
       "7\tLAMST\ttyp: stała\n8\tReg8\n"},
      {ReportGap{8}, "\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(reportText({c.block}), c.text);
}

}  // namespace
}  // namespace dravo
