// The service report as a PDF under data/, opened with the desktop's viewer if there is one.
#include <QDesktopServices>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QUrl>

#include "core/diagnostics/service_report.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}
QString q(const std::string& s) { return QString::fromStdString(s); }

// Lines down an A4 page in columns given in millimetres, a new page when one is full.
class PageWriter {
 public:
  // The painter starts on the PDF here, so ok() can tell at once whether the file could be opened.
  explicit PageWriter(QPdfWriter& pdf) : pdf_(pdf), painter_(&pdf) {
    // Dots per inch to dots per millimetre: 1200 dpi gives about 47.2.
    mm_ = pdf.resolution() / 25.4;
    setFont(10, false);
  }
  bool ok() const { return painter_.isActive(); }
  // The line height follows the font, so a change takes effect from the next line on.
  void setFont(int points, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(points);
    font.setBold(bold);
    painter_.setFont(font);
    lineHeight_ = painter_.fontMetrics().lineSpacing();
  }
  void line(std::initializer_list<std::pair<double, QString>> cells) {
    // height() leaves out the page margins: with 18 mm above and below, A4 has 297 - 36 = 261 mm,
    // and a line must end by 246 mm. The test runs before drawing, so a row is never split between
    // pages.
    if (y_ + lineHeight_ > pdf_.height() - 15 * mm_) pdf_.newPage(), y_ = 0;
    // drawText takes the baseline; adding the ascent lets y_ stand for the top of the line. Cells
    // are drawn as they are, without wrapping.
    for (const auto& [column, cell] : cells)
      painter_.drawText(QPointF(column * mm_, y_ + painter_.fontMetrics().ascent()), cell);
    y_ += lineHeight_;
  }
  // May run past the end of the page; the next line() then starts a new one.
  void gap(double millimetres) { y_ += millimetres * mm_; }

 private:
  QPdfWriter& pdf_;
  QPainter painter_;
  double mm_ = 1, y_ = 0;
  int lineHeight_ = 0;
};

// The font stays set until changed, so each bold heading is followed by a return to the plain one.
void drawReport(PageWriter& page, const ServiceReport& r) {
  page.setFont(16, true);
  page.line({{0, q(r.title)}});
  page.setFont(10, false);
  page.line({{0, q(r.date.label + ": " + r.date.value)}});
  page.gap(6);
  page.setFont(12, true);
  page.line({{0, q(r.unitHeading)}});
  page.setFont(10, false);
  for (const ReportLine& l : r.unit) page.line({{0, q(l.label)}, {45, q(l.value)}});
  page.gap(6);
  page.setFont(12, true);
  page.line({{0, q(r.errorsHeading)}});
  page.setFont(10, false);
  // Only the second and third columns get a heading; the first, at 0 mm, has none.
  page.line({{55, q(r.errorColumns[1])}, {85, q(r.errorColumns[2])}});
  for (const auto& row : r.errors) page.line({{0, q(row[0])}, {55, q(row[1])}, {85, q(row[2])}});
  page.gap(6);
  page.setFont(12, true);
  page.line({{0, q(r.registersHeading)}});
  page.setFont(9, false);
  for (const std::string& note : r.registersNotes) page.line({{0, q(note)}});
  for (const RegisterRow& reg : r.registers) {
    page.line({{0, QString::number(reg.number)},
               {10, q(reg.name)},
               {70, q(reg.shown)},
               {100, q(rawByteText(reg.raw))}});
    // The meaning is a line of its own, indented to 14 mm, and may fall on the next page after its
    // register.
    if (!reg.meaning.empty()) page.line({{14, q(reg.meaning)}});
  }
}
}  // namespace

// The settings the unit holds, as last read or verified, not the screen's edits.
bool Form2::writeServiceReport(const std::string& path) {
  // Empty until a block has been read; the report then takes the screen's registers, and a note
  // says so.
  const auto& unit = memory_.ram();
  ServiceReport report =
      serviceReport(*diagnostics_, static_cast<std::uint32_t>(Mileage), todaysDate(),
                    unit ? std::span<const std::uint8_t, BlockLength>(*unit) : RegisterBlock_.bytes(),
                    settings_.RegisterNames);
  // Used only when the unit was read. With three registers edited and unsent, the page says that
  // the screen differed in 3.
  const std::size_t unsent = memory_.unsentRegisters(RegisterBlock_.bytes()).size();
  if (!unit)
    report.registersNotes.push_back(message(Msg::ReportNotRead));
  else
    report.registersNotes.push_back(
        message(Msg::ReportReadAt, {unitReadAt_.toString(QStringLiteral("d. M. yyyy HH:mm")).toStdString()}));
  if (unit && unsent > 0)
    report.registersNotes.push_back(message(Msg::ReportScreenDiffered, {std::to_string(unsent)}));
  QPdfWriter pdf(q(path));
  // Size and margins are set before PageWriter begins painting, since the first page is laid out
  // from them.
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
  pdf.setTitle(q(report.title));
  pdf.setCreator(QStringLiteral("Dravo"));
  // Declared after pdf, so it is destroyed first: painting ends before the PDF writer goes, and
  // the file is complete only once this method has returned.
  PageWriter page(pdf);
  if (!page.ok()) return false;
  drawReport(page, report);
  return true;
}

// With unsent changes on screen: send them first (the report follows their read-back), or
// report the unit's settings without them, or nothing.
bool Form2::reportWithoutUnsent() {
  if (!memory_.ram()) return true;  // nothing read: the screen's image, said so on the page
  switch (askAboutUnsent(Msg::ReportUnsent, Msg::ReportSendFirst, Msg::ReportWithout, Msg::ReportCancel)) {
    case UnsentChoice::None:
    case UnsentChoice::Without: return true;
    // False here means later, not refused: reportOwed_ remembers that a report is to follow the
    // send.
    case UnsentChoice::Sent: reportOwed_ = true; return false;
    case UnsentChoice::Stop: return false;
  }
  return false;
}

void Form2::ReportButtonClick() {
  // writeServiceReport dereferences diagnostics_, so it has to be there first.
  if (!diagnostics_) return prompter_->message(text(Msg::Caution), text(Msg::ReportNeedsDiagnostics));
  if (!reportWithoutUnsent()) return;
  const std::string name = serviceReportFileName(todaysDate());
  std::string path = dataFolder().toStdString() + "/" + name;
  // The last four characters, the ".pdf", are cut off and the number goes in between: x.pdf,
  // x_2.pdf, x_3.pdf. Each try starts from name, so numbers do not pile up.
  for (int n = 2; QFileInfo::exists(q(path)); ++n)  // a second report of the day keeps the first
    path =
        dataFolder().toStdString() + "/" + name.substr(0, name.size() - 4) + "_" + std::to_string(n) + ".pdf";
  // Drawing can end without an error and still leave no file, so its presence is checked before
  // success is told.
  if (!writeServiceReport(path) || !QFileInfo(q(path)).isFile())
    return prompter_->error(text(Msg::ReportCannotSave, {path}));
  showNotice(text(Msg::ReportSaved, {path}), 10000);
  const QString file = q(path);
  // A function given in the options takes the place of the desktop's viewer.
  if (options_.openDocument)
    options_.openDocument(file);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

}  // namespace dravo
