// The window over the real serial path, talking to the simulated unit on a pseudo-terminal
// behind a link, as udev names an adapter; the working folder and settings are the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "qt/qt_serial_line.h"
#include "sim/pty_server.h"
#include "support/chart_factory.h"
#include "support/fake_prompter.h"
#include "support/folders.h"
#include "support/wait.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace dravo::testing {

class Simulate : public ::testing::Test {
 protected:
  sim::PtyServer unit{{}, {.lineSpeed = true}};
  QtSerialLine port;
  FakePrompter prompter;
  std::unique_ptr<Form2> w;
  std::string dir = freshFolder("dravo-simulate");
  std::string link = dir + "/ttyDRAVO";
  std::vector<PortIdentity> ports;  // what the window lists as the machine's ports

  void SetUp() override {
    unit.openPseudoTerminal();
    ASSERT_TRUE(unit.serveThroughLink(link));
    unit.start();
    openWindow();
  }
  // The program started again in the same folder: a new day at the bench.
  void reopenWindow() {
    w->close();
    w.reset();
    openWindow();
  }
  void openWindow() {
    WindowOptions options;
    options.workingDirectory = dir;
    options.portOverride = link;
    options.environment.today = [] { return ServiceDate{2026, 12, 15}; };
    options.environment.listPorts = [this] { return ports; };
    options.environment.userSettingsFile = dir + "/user-settings.ini";
    options.environment.chartFactory = dravo::test::makeChartWindow;
    w = std::make_unique<Form2>(options, port, prompter);
    w->parts().link.timer("Obeznik").setInterval(50);
    w->show();
    EXPECT_TRUE(waitUntil([this] { return w->allPagesBuilt(); })) << "the pages after the first";
  }
  void TearDown() override {
    w->close();
    w.reset();
    unit.stop();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  template <typename T = QWidget>
  T* c(const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
  }
  // A window the technician sees on the screen (a dialog, the chart, the history), by its
  // object name; null when none is open.
  template <typename T = QWidget>
  T* onScreen(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == QLatin1String(name) && top->isVisible()) return dynamic_cast<T*>(top);
    return nullptr;
  }
  // A button pressed as a technician clicks it: a disabled one does nothing.
  void press(const char* button) { c<QAbstractButton>(button)->click(); }
  // A hidden menu item's Ctrl shortcut, by the item's object name.
  void menu(const char* item) {
    auto* action = w->findChild<QAction*>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
  }
  // A double click on the file list: its current item, if any, is opened.
  void doubleClickFileList() {
    auto* list = c<QListWidget>("FLB");
    emit list->itemDoubleClicked(list->currentItem());
  }
  // Reads the block and waits for it to arrive and for the link to have nothing left to do.
  bool readRegisters() {
    c("Nacteni")->setVisible(false);
    press("Button2");
    return waitUntil([&] { return !c("Nacteni")->isHidden(); }) && settled();
  }
  // Every request made has been answered; polling runs again.
  bool settled() {
    return waitUntil([&] {
      return w->parts().link.engine().queuedSends() == 0 && w->parts().link.timer("Obeznik").enabled();
    });
  }
  // Live frames arrive: the status line counts more than none a second.
  bool framesFlow() {
    return waitUntil([&] {
      const QString s = c<QLabel>("ConnectionStatus")->text();
      return s.contains(QStringLiteral("připojeno, ")) && !s.contains(QStringLiteral(", 0 rámců/s"));
    });
  }
  bool statusSays(const char* words) {
    return waitUntil(
        [&] { return c<QLabel>("ConnectionStatus")->text().contains(QString::fromUtf8(words)); });
  }
};

}  // namespace dravo::testing
