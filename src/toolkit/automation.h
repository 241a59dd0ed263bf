// UI-automation tools find each control of a window by its system name: the name becomes the
// control's accessible description. Applied to every window and dialog as it is built.
#pragma once

class QWidget;

namespace dravo {

void describeForAutomation(QWidget& window);

}  // namespace dravo
