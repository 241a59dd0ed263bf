#include "window/parts/service_report_pdf.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "core/coach/coach_text.h"
#include "core/diagnostics/report_layout.h"
#include "core/diagnostics/service_report.h"
#include "qt/qt_text.h"
#include "window/dialogs/workshop_dialog.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// Lines down an A4 page in columns given in millimetres, a new page when one is full.
class PageWriter {
 public:
  explicit PageWriter(QPdfWriter& pdf) : pdf_(pdf), painter_(&pdf) {
    mm_ = pdf.resolution() / 25.4;
    setFont(10, false);
  }
  bool ok() const { return painter_.isActive(); }
  bool finish() { return painter_.end(); }  // the PDF's last bytes written
  void setFont(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    painter_.setFont(font);
    lineHeight_ = painter_.fontMetrics().lineSpacing();
  }
  void line(const std::vector<std::pair<double, QString>>& cells) {
    if (y_ + lineHeight_ > pdf_.height() - 15 * mm_) pdf_.newPage(), y_ = 0;
    for (const auto& [column, cell] : cells)
      painter_.drawText(QPointF(column * mm_, y_ + painter_.fontMetrics().ascent()), cell);
    y_ += lineHeight_;
  }
  void gap(double millimetres) { y_ += millimetres * mm_; }

 private:
  QPdfWriter& pdf_;
  QPainter painter_;
  double mm_ = 1, y_ = 0;
  int lineHeight_ = 0;
};

// A table's row: each cell at its column.
std::vector<std::pair<double, QString>> placed(const std::vector<double>& columns,
                                               const std::vector<std::string>& cells) {
  std::vector<std::pair<double, QString>> out;
  for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i)
    out.emplace_back(columns[i], q(cells[i]));
  return out;
}

// Each block of the report's layout in its type, at its columns.
struct BlockPainter {
  PageWriter& page;
  void operator()(const ReportTitle& b) {
    page.setFont(16, true);
    page.line({{0, q(b.text)}});
  }
  void operator()(const ReportHeading& b) {
    page.setFont(12, true);
    page.line({{0, q(b.text)}});
  }
  void operator()(const ReportLines& b) {
    page.setFont(b.small ? 9 : 10, false);
    for (const std::string& line : b.lines) page.line({{0, q(line)}});
  }
  void operator()(const ReportFields& b) {
    page.setFont(10, false);
    for (const ReportLine& row : b.rows) page.line({{0, q(row.label)}, {b.valueColumn, q(row.value)}});
  }
  void operator()(const ReportTable& b) {
    page.setFont(b.small ? 9 : 10, false);
    if (!b.header.empty()) page.line(placed(b.columns, b.header));
    for (const ReportTableRow& row : b.rows) {
      page.line(placed(b.columns, row.cells));
      if (!row.detail.empty()) page.line({{b.detailColumn, q(row.detail)}});
    }
  }
  void operator()(const ReportGap& b) { page.gap(b.millimetres); }
};
}  // namespace

ServiceReportWriter::ServiceReportWriter(QPushButton* button, BenchModel& model) : m_(model) {
  connect(button, &QPushButton::clicked, this, &ServiceReportWriter::ReportButtonClick);
  connect(&m_.unit, &UnitNews::sendsVerified, this, &ServiceReportWriter::sendsVerified);
  connect(&m_.unit, &UnitNews::diagnosticsRead, this,
          [this](const DiagnosticBlock& block) { diagnostics_ = decodeDiagnosticBlock(block); });
  connect(&m_.unit, &UnitNews::anotherUnit, this, [this] { diagnostics_.reset(), reportOwed_ = false; });
  // A report owed to a send's read-back is not made by a later send once that one is lost.
  connect(&m_.unit, &UnitNews::mayHaveChanged, this, [this] { reportOwed_ = false; });
  connect(&m_.unit, &UnitNews::lineClosed, this, [this] { reportOwed_ = false; });
}

Visit ServiceReportWriter::visit() const {
  const WorkshopSettings w = workshopSettings(m_.options);
  return {{w.name, w.address, w.phone}, m_.vehicle, m_.sessionChange, w.technician};
}

// The settings the unit holds, as last read or verified, not the screen's edits.
bool ServiceReportWriter::writeServiceReport(const std::string& path) {
  const auto& unit = m_.image.memory().ram();
  const RegisterBlock& screen = m_.image.block();
  ServiceReport report = serviceReport(
      *diagnostics_, static_cast<std::uint32_t>(m_.mileage), m_.options.todaysDate(),
      unit ? std::span<const std::uint8_t, BlockLength>(*unit) : screen.bytes(), m_.settings.RegisterNames);
  const std::size_t unsent = m_.image.unsentCount();
  if (!unit)
    report.registersNotes.push_back(message(WindowMsg::ReportNotRead));
  else
    report.registersNotes.push_back(
        message(WindowMsg::ReportReadAt,
                {m_.unitReadAt().toString(QStringLiteral("d. M. yyyy HH:mm")).toStdString()}));
  if (unit && unsent > 0)
    report.registersNotes.push_back(message(WindowMsg::ReportScreenDiffered, {std::to_string(unsent)}));
  addVisit(report, visit(), m_.settings.RegisterNames);
  if (std::optional<CoachReport> drive = m_.liveDrive.lastJudged(m_.settings.RegisterNames)) {
    addEmulationFinding(*drive, m_.settings.EmulationNames);  // as the settings file names the codes
    addDriveSummary(report, *drive);
  }
  // The customer's name and phone are on it: for the workshop's own user only.
  constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  QFile file(q(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !file.setPermissions(ownerOnly))
    return false;
  QPdfWriter pdf(&file);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
  pdf.setTitle(q(report.title));
  pdf.setCreator(QStringLiteral("Dravo"));
  PageWriter page(pdf);
  if (!page.ok()) return false;
  for (const ReportBlock& block : serviceReportLayout(report)) std::visit(BlockPainter{page}, block);
  // A full disk shows only here: the PDF's writes are not checked one by one.
  return page.finish() && file.flush() && file.error() == QFileDevice::NoError && file.size() > 0;
}

// With unsent changes on screen: send them first (the report follows their read-back), or
// report the unit's settings without them, or nothing.
bool ServiceReportWriter::reportWithoutUnsent() {
  if (!m_.image.memory().ram()) return true;  // nothing read: the screen's image, said so on the page
  using Choice = UnsentChoice;
  switch (m_.ask.askAboutUnsent(WindowMsg::ReportUnsent, WindowMsg::ReportSendFirst, WindowMsg::ReportWithout,
                                WindowMsg::ReportCancel)) {
    case Choice::None:
    case Choice::Without: return true;
    case Choice::Sent: reportOwed_ = true; return false;
    case Choice::Stop: return false;
  }
  return false;
}

void ServiceReportWriter::sendsVerified() {
  if (!reportOwed_) return;
  reportOwed_ = false;
  QTimer::singleShot(0, this, [this] { ReportButtonClick(); });
}

void ServiceReportWriter::ReportButtonClick() {
  if (!diagnostics_)
    return m_.prompter.message(text(WindowMsg::Caution), text(WindowMsg::ReportNeedsDiagnostics));
  if (!reportWithoutUnsent()) return;
  const std::string folder = m_.options.dataFolder().toStdString();
  const std::string name = serviceReportFileName(m_.options.todaysDate());
  std::string path = folder + "/" + name;
  for (int n = 2; QFileInfo::exists(q(path)); ++n)  // a second report of the day keeps the first
    path = folder + "/" + name.substr(0, name.size() - 4) + "_" + std::to_string(n) + ".pdf";
  if (!writeServiceReport(path) || !QFileInfo(q(path)).isFile()) {
    QFile::remove(q(path));  // a part of a report is no report
    return m_.prompter.error(text(WindowMsg::ReportCannotSave, {path}));
  }
  m_.notices.show(text(WindowMsg::ReportSaved, {path}), 10000);
  emit m_.historyEvent(EventKind::Report, path);
  m_.options.showDocument(q(path));
}

}  // namespace dravo
