// The service report laid out once: the blocks it is made of, in their order, every text
// resolved. The PDF draws them and the plain text writes them; neither decides what goes
// where. Columns and gaps are in millimetres, measured from the page's left margin.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/diagnostics/service_report.h"

namespace dravo {

struct ReportTitle {
  std::string text;
};

struct ReportHeading {
  std::string text;
};

// Lines of their own, in the body's type or the smaller one of the register table.
struct ReportLines {
  std::vector<std::string> lines;
  bool small = false;
};

// Label and value on each row, the values starting at one column.
struct ReportFields {
  std::vector<ReportLine> rows;
  double valueColumn = 0;
};

struct ReportTableRow {
  std::vector<std::string> cells;
  std::string detail;  // said on a line of its own below the row, indented; may be empty
};

struct ReportTable {
  std::vector<double> columns;      // where each cell begins
  std::vector<std::string> header;  // captions above the rows, in the same columns; may be empty
  std::vector<ReportTableRow> rows;
  double detailColumn = 0;
  bool small = false;
};

struct ReportGap {
  double millimetres = 0;
};

using ReportBlock =
    std::variant<ReportTitle, ReportHeading, ReportLines, ReportFields, ReportTable, ReportGap>;

std::vector<ReportBlock> serviceReportLayout(const ServiceReport& report);

// The blocks as plain text: a line each, a table's cells and a row's detail apart by tabs, a
// gap as an empty line.
std::string reportText(const std::vector<ReportBlock>& blocks);

}  // namespace dravo
