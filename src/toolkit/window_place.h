// A window's remembered place, fitted to the screen it opens on: a place kept on a larger
// screen never leaves the window half off a smaller one.
#pragma once

class QWidget;

namespace dravo {

void fitOnScreen(QWidget& window);

}  // namespace dravo
