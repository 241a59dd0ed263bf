/*
 * Shows one vehicle's events as a tree, with a table of error counters below it, and passes what
 * the user asks for to the callbacks in Actions. The window opens with a loading row; showEvents
 * later brings the events, rebuilds both views and sets loaded_. Tree rows carry an index into
 * events_, through which chosenEvent finds the event behind the selection for the buttons. A note
 * typed here is filed through addNote, then appended to events_ and the tree without a rebuild.
 */
#include "window/dialogs/history_window.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/history/history_messages.h"
#include "core/history/timeline.h"
#include "qt/diagnostics_json.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/widgets.h"
#include "toolkit/window_place.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// Times are stored as ISO text and turned to local time just for display. Text that does not parse
// gives an invalid QDateTime, which prints as an empty string.
QString localTime(const std::string& iso) {
  return QDateTime::fromString(q(iso), Qt::ISODate)
      .toLocalTime()
      .toString(QStringLiteral("d. M. yyyy HH:mm:ss"));
}
// Data role on column 0 that holds a row's index into events_.
constexpr int EventIndexRole = Qt::UserRole;
}  // namespace

// Keeps its own copies of the vehicle and the names. The restore, openReport and play callbacks
// are called without a check, so the caller must set them; addNote may be left empty, which turns
// the note field off.
HistoryWindow::HistoryWindow(const Vehicle& vehicle, const RegisterNames& names, Actions actions,
                             QWidget* parent)
    : QDialog(parent), vehicle_(vehicle), names_(names), actions_(std::move(actions)) {
  setObjectName(QStringLiteral("HistoryWindow"));
  setWindowTitle(text(WindowMsg::HistoryTitle, {vehicle.plate}));
  auto* layout = new QVBoxLayout(this);
  timeline_ = new QTreeWidget(this);
  timeline_->setObjectName(QStringLiteral("HistoryTimeline"));
  timeline_->setHeaderLabels(text(WindowMsg::HistoryColumns).split(QLatin1Char('|')));
  connect(timeline_, &QTreeWidget::itemSelectionChanged, this, &HistoryWindow::eventChosen);
  layout->addWidget(timeline_, 3);
  layout->addWidget(new QLabel(text(WindowMsg::HistoryCounters), this));
  counters_ = new QTableWidget(0, 5, this);
  counters_->setObjectName(QStringLiteral("HistoryCounters"));
  counters_->setHorizontalHeaderLabels(text(WindowMsg::HistoryCounterColumns).split(QLatin1Char('|')));
  counters_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  counters_->verticalHeader()->hide();
  layout->addWidget(counters_, 1);
  layout->addLayout(buttonRow());
  new QTreeWidgetItem(timeline_, {QString(), text(WindowMsg::HistoryLoading)});
  // Sets the first state of the Restore and Open buttons, so it must come after buttonRow has
  // created them.
  eventChosen();
  resize(820, 620);
  fitOnScreen(*this);
  describeForAutomation(*this);
}

QLayout* HistoryWindow::buttonRow() {
  auto* row = new QHBoxLayout;
  auto button = [&](WindowMsg caption, const char* name, auto handler) {
    QPushButton* b = addDialogButton(*row, *this, text(caption), name);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
  };
  restore_ = button(WindowMsg::HistoryRestore, "RestoreButton", &HistoryWindow::RestoreClick);
  open_ = button(WindowMsg::HistoryOpen, "OpenButton", &HistoryWindow::OpenClick);
  note_ = new QLineEdit(this);
  note_->setObjectName(QStringLiteral("NoteText"));
  row->addWidget(note_, 1);
  addNote_ = button(WindowMsg::HistoryAddNote, "NoteButton", &HistoryWindow::NoteClick);
  // Needs note_ and addNote_, so it follows the creation of both.
  allowNotes(bool(actions_.addNote));
  button(WindowMsg::DialogClose, "HistoryClose", &QDialog::close);
  return row;
}

// A note added meanwhile is in the events, or still on its way to the database: kept either way.
void HistoryWindow::showEvents(std::vector<HistoryEvent> events) {
  // Merges what the window already holds into the new list. A match is the same kind and detail,
  // whatever the time: with A and B coming in and note N held here, the result is A, B, N, while
  // an N already among the new events is not doubled.
  for (const HistoryEvent& added : events_)
    if (std::none_of(events.begin(), events.end(),
                     [&](const HistoryEvent& e) { return e.kind == added.kind && e.detail == added.detail; }))
      events.push_back(added);
  events_ = std::move(events);
  // Must be set before eventChosen below, as chosenEvent answers null until then.
  loaded_ = true;
  fillTimeline();
  fillCounters();
  eventChosen();
}

// Rebuilds the tree from events_, a top row per event with its change lines as children. Must run
// again whenever events_ is replaced, because the rows refer to events by index.
void HistoryWindow::fillTimeline() {
  timeline_->clear();
  for (std::size_t i = 0; i < events_.size(); ++i) {
    const TimelineEntry entry = timelineEntry(events_[i], names_);
    auto* item = new QTreeWidgetItem(
        timeline_, {localTime(events_[i].time), q(entry.caption), q(shownText(entry.summary))});
    item->setData(0, EventIndexRole, static_cast<int>(i));
    for (const std::string& line : entry.changeLines) {
      auto* change = new QTreeWidgetItem(item, {QString(), QString(), q(line)});
      // A change line carries its parent's index, so selecting it chooses the whole event.
      change->setData(0, EventIndexRole, static_cast<int>(i));
    }
  }
  for (int c = 0; c < 2; ++c) timeline_->resizeColumnToContents(c);
  // Brings the last event into view.
  if (timeline_->topLevelItemCount() > 0)
    timeline_->scrollToItem(timeline_->topLevelItem(timeline_->topLevelItemCount() - 1));
}

// One row a diagnostics read: the counters as the unit gave them that day, rich / lean.
void HistoryWindow::fillCounters() {
  counters_->setRowCount(0);
  for (const HistoryEvent& e : events_) {
    if (e.kind != EventKind::Diagnostics) continue;
    const auto counters = errorCountersOf(e.detail);
    // A diagnostics event whose detail yields no counters gets no row.
    if (!counters) continue;
    const int row = counters_->rowCount();
    counters_->insertRow(row);
    counters_->setItem(row, 0, new QTableWidgetItem(localTime(e.time)));
    // Column 0 is the time, so regions 0 to 3 fill columns 1 to 4; 3 rich and 1 lean errors read
    // "3 / 1".
    for (int region = 0; region < 4; ++region) {
      const auto& [rich, lean] = (*counters)[static_cast<std::size_t>(region)];
      counters_->setItem(row, region + 1,
                         new QTableWidgetItem(QStringLiteral("%1 / %2").arg(rich).arg(lean)));
    }
  }
  counters_->resizeColumnsToContents();
}

void HistoryWindow::allowNotes(bool allowed) {
  note_->setEnabled(allowed);
  addNote_->setEnabled(allowed);
}

// The pointer leads into events_ and holds until that vector next grows or is replaced, so use it
// at once and do not store it.
const HistoryEvent* HistoryWindow::chosenEvent() const {
  const QTreeWidgetItem* item = timeline_->currentItem();
  // The loading row has no index, and its missing data would read as 0 while events_ may still be
  // empty; loaded_ keeps that row from being looked up.
  if (!item || timeline_->selectedItems().isEmpty() || !loaded_) return nullptr;
  return &events_[static_cast<std::size_t>(item->data(0, EventIndexRole).toInt())];
}

void HistoryWindow::eventChosen() {
  const HistoryEvent* e = chosenEvent();
  restore_->setEnabled(e && e->image);
  // The detail of a report or log counts as a file to open when it ends in one of these suffixes,
  // in lower case.
  const bool file = e && (e->detail.ends_with(".pdf") || e->detail.ends_with(".csv"));
  open_->setEnabled(file && (e->kind == EventKind::Report || e->kind == EventKind::Log));
}

void HistoryWindow::RestoreClick() {
  const HistoryEvent* e = chosenEvent();
  if (e && e->image) actions_.restore(*e->image, localTime(e->time));
}

// Goes by kind alone; the suffix was checked in eventChosen, which enables the button.
void HistoryWindow::OpenClick() {
  const HistoryEvent* e = chosenEvent();
  if (!e) return;
  if (e->kind == EventKind::Report) actions_.openReport(q(e->detail));
  if (e->kind == EventKind::Log) actions_.play(q(e->detail));
}

// The note goes into the bench's session; the window shows it at once.
void HistoryWindow::NoteClick() {
  const QString note = note_->text().trimmed();
  if (note.isEmpty() || !actions_.addNote) return;
  // On refusal the typed text stays in the field, since the return comes before the clear.
  if (!actions_.addNote(note.toStdString())) return allowNotes(false);
  HistoryEvent e;
  e.kind = EventKind::Note;
  // Written in UTC as ISO text, the form localTime reads back.
  e.time = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  e.detail = note.toStdString();
  events_.push_back(e);
  auto* item = new QTreeWidgetItem(timeline_, {localTime(e.time), text(HistoryMsg::EventNote), note});
  // The event was pushed just above, so its index is the last one.
  item->setData(0, EventIndexRole, static_cast<int>(events_.size() - 1));
  note_->clear();
}

}  // namespace dravo
