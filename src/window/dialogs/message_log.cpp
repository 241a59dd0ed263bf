/*
 * Keeps a bounded list of timed messages, feeds it from the prompter's boxes, and shows it in a
 * window. LoggingPrompter writes a box into MessageLog and then hands the call to the real
 * prompter, whose answer it returns unchanged; item picks and file dialogs pass through unlogged.
 * MessageLog announces a new entry by signal, and the window takes entries one at a time through
 * append.
 */
#include "window/dialogs/message_log.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/widgets.h"
#include "toolkit/window_place.h"
#include "window/window_messages.h"

namespace dravo {

void MessageLog::add(const QString& text) {
  if (text.trimmed().isEmpty()) return;
  // Dropping the oldest before adding keeps the size at 2000 or less: the 2001st message pushes
  // out the first.
  if (entries_.size() >= Kept) entries_.pop_front();
  entries_.push_back({QDateTime::currentDateTime(), text});
  emit added(entries_.back());
}

// A box titled "Port" with the text "Lost" is logged as "Port: Lost"; without a caption, as for
// error, the text stands alone.
void LoggingPrompter::logBox(const QString& caption, const QString& text) {
  log_.add(caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
}

void LoggingPrompter::message(const QString& caption, const QString& text) {
  // Logged before it is shown, so the entry bears the time the box came up and not the time it was
  // answered.
  logBox(caption, text);
  shown_.message(caption, text);
}

bool LoggingPrompter::question(const QString& caption, const QString& text) {
  logBox(caption, text);
  return shown_.question(caption, text);
}

void LoggingPrompter::error(const QString& text) {
  logBox({}, text);
  shown_.error(text);
}

int LoggingPrompter::choose(const QString& caption, const QString& text, const QStringList& buttons,
                            int defaultButton) {
  logBox(caption, text);
  return shown_.choose(caption, text, buttons, defaultButton);
}

// There is one callback per object: a second call replaces it for widgets watched earlier too.
void ClickOpens::watch(QWidget& widget, std::function<void()> clicked) {
  clicked_ = std::move(clicked);
  widget.installEventFilter(this);
}

// A click on a field of its own (the connection, the vehicle) is that field's, even when the
// field lets it pass on: only the line's own area opens the log.
bool ClickOpens::eventFilter(QObject* watched, QEvent* event) {
  const auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() == QEvent::MouseButtonRelease && widget && clicked_ &&
      !widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
    clicked_();
  // The click is not swallowed; the base filter lets the widget handle it as usual.
  return QObject::eventFilter(watched, event);
}

MessageLogWindow::MessageLogWindow(const MessageLog& log, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("MessageLog"));
  setWindowTitle(text(WindowMsg::MessageLogTitle));
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("MessageLogList"));
  list_->setWordWrap(true);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list_);
  auto* row = new QHBoxLayout;
  row->addStretch();
  connect(addDialogButton(*row, *this, text(WindowMsg::DialogClose), "MessageLogClose"),
          &QPushButton::clicked, this, &QDialog::close);
  layout->addLayout(row);
  // Copies the entries so far into list rows and keeps no reference to the log; later ones come in
  // through append.
  for (const MessageLog::Entry& e : log.entries()) append(e);
  resize(640, 420);
  fitOnScreen(*this);
  describeForAutomation(*this);
}

// Newest last, as they came; the whole text, its lines kept.
void MessageLogWindow::append(const MessageLog::Entry& entry) {
  list_->addItem(entry.time.toString(QStringLiteral("HH:mm:ss  ")) + entry.text);
  list_->scrollToBottom();
}

}  // namespace dravo
