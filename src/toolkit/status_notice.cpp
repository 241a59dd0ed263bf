/*
 * Keeps the whole notice in whole_ and shows as much of it as the status bar has room for. show()
 * sets the text, the tooltip and the expiry, then calls fit(). The event filter on the bar and its
 * direct children calls fitSoon() when one of them moves, resizes, appears, hides or changes font,
 * and that queues another fit() from the whole text.
 */
#include "toolkit/status_notice.h"

#include <QEvent>
#include <algorithm>
#include <utility>

#include "core/settings/text_shortening.h"

namespace dravo {

StatusNotice::StatusNotice(QStatusBar& bar) : bar_(bar) {
  expiry_.setSingleShot(true);
  connect(&expiry_, &QTimer::timeout, this, [this] { clear(); });
  bar_.installEventFilter(this);
  for (QWidget* field : bar_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    field->installEventFilter(this);
}

void StatusNotice::show(const QString& text, int forMs) {
  whole_ = text;
  // A notice without a time must stop the timer of the one before it, or that timer would clear
  // it.
  if (forMs > 0)
    expiry_.start(forMs);
  else
    expiry_.stop();
  bar_.setToolTip(whole_);
  fit();
}

void StatusNotice::clear() {
  whole_.clear();
  expiry_.stop();
  bar_.setToolTip({});
  bar_.clearMessage();
}

// As QStatusBar draws its message: from 6 pixels in to 2 before the leftmost field shown.
int StatusNotice::room() const {
  // In a bar 400 wide whose leftmost visible field starts at 300, right goes from 388 to 298 and
  // the room is 292.
  int right = bar_.width() - 12;
  for (const QWidget* field : bar_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (field->isVisible()) right = std::min(right, field->x() - 2);
  return right - 6;
}

void StatusNotice::fit() {
  fitPending_ = false;
  if (whole_.isEmpty()) return;
  const QFontMetrics metrics = bar_.fontMetrics();
  const auto width = [&metrics](std::string_view utf8) {
    return metrics.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
  };
  const QString shown = QString::fromStdString(shortenAtWord(whole_.toStdString(), width, room()));
  if (bar_.currentMessage() != shown) bar_.showMessage(shown);
}

void StatusNotice::fitSoon() {
  // One layout can move several fields; the flag merges their events into one queued fit().
  if (std::exchange(fitPending_, true)) return;
  QMetaObject::invokeMethod(
      this, [this] { fit(); }, Qt::QueuedConnection);
}

bool StatusNotice::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildPolished:  // a field added: fully made by now
      if (watched == &bar_)
        if (auto* field = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
          field->installEventFilter(this);
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::FontChange: fitSoon(); break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace dravo
