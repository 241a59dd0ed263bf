/*
 * Copies object names into accessible descriptions, for the window itself and its named
 * descendants at any depth.
 */
#include "toolkit/automation.h"

#include <QWidget>

namespace dravo {

void describeForAutomation(QWidget& window) {
  for (auto* w : window.findChildren<QWidget*>())
    if (!w->objectName().isEmpty()) w->setAccessibleDescription(w->objectName());
  window.setAccessibleDescription(window.objectName());
}

}  // namespace dravo
