/*
 * Turns a service report into a flat list of blocks, and such a list into plain text.
 * serviceReportLayout fixes the order of the parts and attaches the measures a drawn page needs,
 * while reportText visits each block in turn and ignores those measures. A new kind of block needs
 * an overload in TextWriter, or std::visit will not compile.
 */
#include "core/diagnostics/report_layout.h"

namespace dravo {

namespace {
constexpr double ValueColumn = 45;                          // a label's value
constexpr double SectionGap = 6;                            // below each part of the report
constexpr double SignatureGap = 8;                          // room above the technician's lines to sign
const std::vector<double> ErrorColumns{0, 55, 85};          // the region, rich, lean
const std::vector<double> RegisterColumns{0, 10, 70, 100};  // number, name, shown, raw
constexpr double MeaningColumn = 14;                        // what a status register's bits mean, below it

// Empty parts add no block, so a section without lines or plain text is a heading and a gap.
void addSection(std::vector<ReportBlock>& blocks, const ReportSection& section) {
  blocks.push_back(ReportHeading{section.heading});
  if (!section.lines.empty()) blocks.push_back(ReportFields{section.lines, ValueColumn});
  if (!section.plain.empty()) blocks.push_back(ReportLines{section.plain});
  blocks.push_back(ReportGap{SectionGap});
}

// The empty detail keeps these rows to one line, so the detail column of 0 is not used.
ReportTable errorTable(const ServiceReport& r) {
  ReportTable table{ErrorColumns, {r.errorColumns.begin(), r.errorColumns.end()}, {}, 0, false};
  for (const auto& row : r.errors) table.rows.push_back({{row.begin(), row.end()}, ""});
  return table;
}

// Cells are matched to columns by position, so the four cells must keep the order of
// RegisterColumns. With no header given, the text form starts straight at the first row.
ReportTable registerTable(const ServiceReport& r) {
  ReportTable table{RegisterColumns, {}, {}, MeaningColumn, true};
  for (const RegisterRow& reg : r.registers)
    table.rows.push_back(
        {{std::to_string(reg.number), reg.name, reg.shown, rawByteText(reg.raw)}, reg.meaning});
  return table;
}
}  // namespace

std::vector<ReportBlock> serviceReportLayout(const ServiceReport& r) {
  std::vector<ReportBlock> blocks;
  blocks.push_back(ReportTitle{r.title});
  blocks.push_back(ReportLines{{r.date.label + ": " + r.date.value}});
  blocks.push_back(ReportGap{SectionGap});
  for (const ReportSection& section : r.head) addSection(blocks, section);
  // The unit's own data takes the same path as the other sections, with no plain lines.
  addSection(blocks, {r.unitHeading, r.unit, {}});
  blocks.push_back(ReportHeading{r.errorsHeading});
  blocks.push_back(errorTable(r));
  blocks.push_back(ReportGap{SectionGap});
  for (const ReportSection& section : r.changes) addSection(blocks, section);
  blocks.push_back(ReportHeading{r.registersHeading});
  if (!r.registersNotes.empty()) blocks.push_back(ReportLines{r.registersNotes, true});
  blocks.push_back(registerTable(r));
  // The gap goes before each line, not after, so the report ends with text and not with empty
  // space.
  for (const std::string& line : r.closing) {
    blocks.push_back(ReportGap{SignatureGap});
    blocks.push_back(ReportLines{{line}});
  }
  return blocks;
}

namespace {
std::string cellsText(const std::vector<std::string>& cells) {
  std::string t;
  for (std::size_t i = 0; i < cells.size(); ++i) t += (i ? "\t" : "") + cells[i];
  return t;
}

// Holds a reference, so the temporary writer made for each block appends to the one string.
struct TextWriter {
  std::string& t;
  void operator()(const ReportTitle& b) { t += b.text + "\n"; }
  void operator()(const ReportHeading& b) { t += b.text + "\n"; }
  void operator()(const ReportLines& b) {
    for (const std::string& line : b.lines) t += line + "\n";
  }
  void operator()(const ReportFields& b) {
    for (const ReportLine& row : b.rows) t += row.label + ": " + row.value + "\n";
  }
  void operator()(const ReportTable& b) {
    if (!b.header.empty()) t += cellsText(b.header) + "\n";
    // A register row becomes number, name, shown, raw and, if there is one, the meaning, all on
    // one line with tabs between.
    for (const ReportTableRow& row : b.rows)
      t += cellsText(row.cells) + (row.detail.empty() ? "" : "\t" + row.detail) + "\n";
  }
  void operator()(const ReportGap&) { t += "\n"; }
};
}  // namespace

std::string reportText(const std::vector<ReportBlock>& blocks) {
  std::string t;
  for (const ReportBlock& block : blocks) std::visit(TextWriter{t}, block);
  return t;
}

}  // namespace dravo
