/*
 * Shows the coach's report as a table of load regions, a line of advice per region, the findings,
 * and proposals with a button to apply them. refresh() fetches one report from the host and passes
 * it to the show methods, so the parts agree with one another. It runs once in the constructor and
 * then on a timer while the panel is visible. The table and the labels are rewritten on a refresh,
 * while the proposal rows are rebuilt only when they differ from shown_, the ones on screen.
 */
#include "chart/coach_panel.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

#include "chart/chart_messages.h"
#include "core/coach/coach_guide.h"
#include "core/coach/coach_messages.h"
#include "core/coach/coach_text.h"
#include "qt/qt_text.h"

namespace dravo {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

QColor verdictColour(Verdict v) {
  switch (v) {
    case Verdict::TooLittleData: return QColor(0xE0, 0xE0, 0xE0);
    case Verdict::HeldAtMax:
    case Verdict::HeldAtMin: return QColor(0xFF, 0xC8, 0x80);
    case Verdict::LimitsUpsideDown: return QColor(0xFF, 0xA0, 0xA0);
    // Healthy leaves the switch for the green below.
    case Verdict::Healthy: break;
  }
  return QColor(0xC8, 0xF0, 0xC8);
}

// Order counts, and lists of different length are unequal, since std::equal is given both ends. A
// proposal whose reason alone has changed counts as new.
bool sameProposals(const std::vector<CoachSuggestion>& a, const std::vector<CoachSuggestion>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.registerNumber == y.registerNumber && x.from == y.from && x.to == y.to && x.why == y.why;
  });
}
}  // namespace

CoachPanel::CoachPanel(const ChartHost& host, QWidget* parent)
    : QGroupBox(text(CoachMsg::Title), parent), host_(host) {
  setObjectName(QStringLiteral("CoachPanel"));
  const auto titles = coachColumnTitles();
  regions_ = new QTableWidget(LoadRegionCount, static_cast<int>(titles.size()), this);
  regions_->setObjectName(QStringLiteral("CoachRegions"));
  for (int c = 0; c < regions_->columnCount(); ++c)
    regions_->setHorizontalHeaderItem(c, new QTableWidgetItem(q(titles[static_cast<std::size_t>(c)])));
  regions_->verticalHeader()->hide();
  regions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  regions_->setSelectionMode(QAbstractItemView::NoSelection);
  guide_ = new QLabel(this);
  guide_->setObjectName(QStringLiteral("CoachGuide"));
  guide_->setWordWrap(true);
  findings_ = new QLabel(this);
  findings_->setObjectName(QStringLiteral("CoachFindings"));
  findings_->setWordWrap(true);
  proposals_ = new QWidget(this);
  proposalRows_ = new QVBoxLayout(proposals_);
  proposalRows_->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w : {static_cast<QWidget*>(regions_), static_cast<QWidget*>(guide_),
                     static_cast<QWidget*>(findings_), proposals_})
    layout->addWidget(w);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // A hidden panel asks the coach for nothing; it catches up on the first tick after it is
    // shown.
    if (isVisible()) refresh();
  });
  timer_.start(RefreshMs);
  // Fills the table and sets its height now, without waiting for the first tick.
  refresh();
}

void CoachPanel::refresh() {
  const CoachReport report = host_.coach.driveCoach();
  // Must run before showGuide: it puts new items into the table, and the bold font that showGuide
  // sets on the captions would be lost with the old ones.
  showRegions(report);
  showGuide(report);
  QStringList said;
  for (const std::string& f : report.findings) said << q(f);
  for (const std::string& line : beforeAfterLines(report)) said << q(line);  // what the last change did
  findings_->setText(said.join(QLatin1Char('\n')));
  showProposals(report);
}

void CoachPanel::showRegions(const CoachReport& report) {
  for (int r = 0; r < LoadRegionCount; ++r) {
    const auto cells = coachRegionCells(report, static_cast<LoadRegion>(r));
    for (int c = 0; c < regions_->columnCount(); ++c) {
      auto* item = new QTableWidgetItem(q(cells[static_cast<std::size_t>(c)]));
      // The last column carries the verdict, so it alone is coloured.
      if (c == regions_->columnCount() - 1)
        item->setBackground(verdictColour(report.verdicts[static_cast<std::size_t>(r)]));
      // The table takes ownership of the item and deletes the one it replaces.
      regions_->setItem(r, c, item);
    }
  }
  regions_->resizeColumnsToContents();
  fitRegionsHeight();
}

// Each region's caption and what it still needs; a judged one in bold, in the table too.
void CoachPanel::showGuide(const CoachReport& report) {
  const auto guide = guidedDrive(report);
  QStringList lines;
  for (int r = 0; r < LoadRegionCount; ++r) {
    const RegionGuide& g = guide[static_cast<std::size_t>(r)];
    lines << QStringLiteral("%1: %2").arg(q(loadRegionCaption(static_cast<LoadRegion>(r))), q(g.advice));
    // item() returns null for a cell that has not been filled.
    if (QTableWidgetItem* caption = regions_->item(r, 0)) {
      QFont font = caption->font();
      font.setBold(g.judged);
      caption->setFont(font);
    }
  }
  guide_->setText(lines.join(QLatin1Char('\n')));
}

// Every row whole: room for the scroll bar too when the window is narrower than the columns.
void CoachPanel::fitRegionsHeight() {
  const int frame = 2 * regions_->frameWidth();
  // The columns are wider than the table, so a horizontal scroll bar takes part of the height.
  const bool scrolls = regions_->horizontalHeader()->length() + frame > regions_->width();
  // The rows are taken to be as high as the first. With a header of 24 pixels, four rows of 30 and
  // a frame of 1 on either side, the height is 24 + 120 + 2 = 146, plus the scroll bar if there is
  // one.
  regions_->setFixedHeight(regions_->horizontalHeader()->height() + LoadRegionCount * regions_->rowHeight(0) +
                           frame + (scrolls ? regions_->horizontalScrollBar()->sizeHint().height() : 0));
}

void CoachPanel::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // A new width can make the scroll bar appear or go, which changes the height needed.
  fitRegionsHeight();
}

// Rebuilt only when the proposals change, so that a button is not pulled from under the pointer.
void CoachPanel::showProposals(const CoachReport& report) {
  if (sameProposals(report.suggestions, shown_)) return;
  shown_ = report.suggestions;
  // takeAt only unhooks the item from the layout, so the row widget and the item are deleted here.
  // The row's label and button go with it as its children.
  while (QLayoutItem* item = proposalRows_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    auto* row = new QWidget(proposals_);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* words = new QLabel(q(coachSuggestionText(shown_[i])), row);
    words->setWordWrap(true);
    auto* apply = new QPushButton(text(ChartMsg::CoachApply), row);
    // Numbered from 1 in the order shown, so a name belongs to a position and not to a certain
    // proposal.
    apply->setObjectName(QStringLiteral("CoachApply%1").arg(i + 1));
    // The click handler needs a copy of its own: shown_ is replaced when the proposals change, and
    // a reference into it would not last.
    const CoachSuggestion s = shown_[i];
    connect(apply, &QPushButton::clicked, this,
            [this, s] { host_.coach.CoachApplyClick(s.registerNumber, s.to); });
    line->addWidget(words, 1);
    line->addWidget(apply);
    proposalRows_->addWidget(row);
  }
}

}  // namespace dravo
