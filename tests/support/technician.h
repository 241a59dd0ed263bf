// What a technician does with the main window, by the controls' object names: the window
// fixtures take these hands and say which window they work.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QWidget>

namespace dravo::testing {

class TechnicianHands {
 protected:
  virtual ~TechnicianHands() = default;
  virtual QWidget& mainWindow() = 0;

  // A window the technician sees on the screen (a dialog, the chart, the history), by its
  // object name; null when none is open.
  template <typename T = QWidget>
  static T* onScreen(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String(name) && top->isVisible()) return dynamic_cast<T*>(top);
    return nullptr;
  }
  // A button pressed as a technician clicks it: a disabled one does nothing.
  void press(const char* button) {
    auto* found = mainWindow().findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(found, nullptr) << button;
    found->click();
  }
  // A hidden menu item's Ctrl shortcut, by the item's object name.
  void menu(const char* item) {
    auto* action = mainWindow().findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  // A double click on the file list: its current item, if any, is opened.
  void doubleClickFileList() {
    auto* list = mainWindow().findChild<QListWidget*>(QStringLiteral("FLB"));
    ASSERT_NE(list, nullptr);
    emit list->itemDoubleClicked(list->currentItem());
  }
};

}  // namespace dravo::testing
