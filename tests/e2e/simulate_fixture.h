// The window over the real serial path, talking to the simulated unit on a pseudo-terminal
// behind a link, as udev names an adapter; the working folder and settings are the test's own.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "qt/qt_serial_line.h"
#include "sim/pty_server.h"
#include "support/chart_factory.h"
#include "support/fake_prompter.h"
#include "support/folders.h"
#include "support/technician.h"
#include "support/wait.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace dravo::testing {

class Simulate : public ::testing::Test, public TechnicianHands {
 protected:
  QWidget& mainWindow() override { return *w; }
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
    makeWindow();
    w->show();
    EXPECT_TRUE(waitUntil([this] { return w->allPagesBuilt(); })) << "the pages after the first";
  }
  // The window made, not yet shown: no page after the first is built until it is chosen.
  void makeWindow() {
    WindowOptions options;
    options.workingDirectory = dir;
    options.portOverride = link;
    options.environment.today = [] { return ServiceDate{2026, 12, 15}; };
    options.environment.listPorts = [this] { return ports; };
    options.environment.userSettingsFile = dir + "/user-settings.ini";
    options.environment.chartFactory = dravo::test::makeChartWindow;
    w = std::make_unique<Form2>(options, port, prompter);
    w->parts().link.timer("Obeznik").setInterval(50);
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
