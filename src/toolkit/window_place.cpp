/*
 * Shrinks a window to its screen's available area, though not below its minimum size, and then
 * moves it inside.
 */
#include "toolkit/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace dravo {

namespace {
constexpr int TitleBarAllowance = 32;  // the frame a window manager adds, before it is shown
}

void fitOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QSize frame = window.frameGeometry().size() - window.geometry().size();
  // A window without a frame yet reports a frame height of 0, so the allowance stands in.
  const QSize extra(frame.width(), std::max(frame.height(), TitleBarAllowance));
  const QSize size = window.size().boundedTo(room.size() - extra).expandedTo(window.minimumSize());
  window.resize(size);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires, when the window is wider than the room.
  const int x = std::clamp(window.x(), room.left(),
                           std::max(room.left(), room.right() + 1 - size.width() - extra.width()));
  const int y = std::clamp(window.y(), room.top(),
                           std::max(room.top(), room.bottom() + 1 - size.height() - extra.height()));
  window.move(x, y);
}

}  // namespace dravo
