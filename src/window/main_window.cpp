#include "window/main_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "window/window_parts.h"

namespace dravo {

Form2::Form2(WindowOptions options, SerialPort& port, Prompter& prompter) : options_(std::move(options)) {
  buildWindow();
  parts_ = std::make_unique<WindowParts>(*this, options_, controls_, port, prompter);
  installHiddenMenu();
  FormCreate();
  // Done last, when the window has its size. With the screen's centre at (960, 520) and the
  // window's own at (400, 300), it moves to (560, 220).
  if (const QScreen* screen = QGuiApplication::primaryScreen())  // centred, as the window asks
    move(screen->availableGeometry().center() - rect().center());
}

Form2::~Form2() { qApp->removeEventFilter(this); }

// The flag is up only during the switch, so a handler run by it can tell this from a user's click.
void Form2::setActivePage(int index) {
  pageChangeByCode_ = true;
  controls_.PageControl1->setCurrentIndex(index);
  pageChangeByCode_ = false;
}

void Form2::LADENI1Click() { setActivePage(0); }
void Form2::AktualniClick() { setActivePage(1); }
void Form2::UlozClick() {
  setActivePage(2);
  parts_->files->Button24Click();  // built with its page
}

void Form2::PageControl1Change() {
  if (parts_->statusPage) parts_->statusPage->PageChanged();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  // The menu's shortcuts win over an edit's own Ctrl+A and the like.
  if (event->type() == QEvent::ShortcutOverride && isHiddenMenuKey(*static_cast<QKeyEvent*>(event))) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Limited to this window, so other windows keep their own editing keys.
    if (w && w->window() == this) return true;
  }
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    auto* next = qobject_cast<QWidget*>(watched->property("enterMovesTo").value<QObject*>());
    if (next && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      // Turns the typed text into the spin box's value before the focus moves on.
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched)) spin->interpretText();  // typed: done
      next->setFocus(Qt::TabFocusReason);
      return true;  // consumed: nothing inserted, no beep
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Asked only when something would be lost.
void Form2::closeEvent(QCloseEvent* event) {
  if (!closing_ && !parts_->model.ask.confirmClose()) return event->ignore();
  FormClose();
  event->accept();
}

void Form2::FormClose() {
  if (closing_) return;
  closing_ = true;
  parts_->close();
  if (parts_->link.line().isOpen()) {
    parts_->link.line().close();  // DTR low, then close
    AktualniClick();              // the port's after-close event
  }
}

}  // namespace dravo
