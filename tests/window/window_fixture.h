// A main window on the offscreen platform with a fake port and fake dialogs, in a working
// directory of its own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "support/chart_factory.h"
#include "support/fake_prompter.h"
#include "support/fakes.h"
#include "support/folders.h"
#include "support/technician.h"
#include "support/unit_at_check.h"
#include "support/wait.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace dravo::testing {

namespace fs = std::filesystem;

// The text a reader of a PDF gets (pdftotext).
inline QString pdfText(const QString& pdf) {
  QProcess toText;
  toText.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  EXPECT_TRUE(toText.waitForFinished(20000)) << pdf.toStdString();
  return QString::fromUtf8(toText.readAllStandardOutput());
}

class WindowTest : public ::testing::Test, public TechnicianHands {
 protected:
  QWidget& mainWindow() override { return *w; }
  fs::path dir;
  FakePort port;
  FakePrompter prompter;
  std::unique_ptr<Form2> w;
  ServiceDate today{2026, 12, 15};
  std::int64_t now = 0;                  // the window's clock, in milliseconds
  std::vector<PortIdentity> ports;       // the machine's serial ports, as the window lists them
  std::string portOverride;              // as dravo --port gives it
  std::string logFile;                   // as dravo --log gives it
  std::string playFile;                  // as dravo --play gives it
  std::string simulatedUnit;             // the simulated unit's device, as dravo --simulate gives it
  std::string startNotice;               // said once the window is up, as dravo --user-folder does
  std::vector<QString> openedDocuments;  // what went to the desktop's viewer
  // The unit's answer to the read on connection (all zero but a rising TPS, as the window
  // starts); none: it does not answer, and the read is given up.
  std::optional<std::vector<std::uint8_t>> unitAtStart = risingTpsBlock();

  WindowTest() : dir(freshFolder("dravo-window")) {}
  ~WindowTest() override {
    unit.reset();
    w.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  void writeSettings(const std::string& text) { std::ofstream(dir / "MORVIN.INI", std::ios::binary) << text; }

  // Starts the window; unless a settings file was written, one whose poll interval of 0 keeps
  // the real poll timer from firing: the tests drive the ticks by hand.
  void start() {
    open();
    showWindow();
    answerConnectionRead();
  }

  // The window made, not yet shown.
  void open() {
    if (!fs::exists(dir / "MORVIN.INI")) writeSettings("[Komunikace]\nObeznik=0\n");
    WindowOptions options;
    options.workingDirectory = dir.string();
    options.portOverride = portOverride;
    options.logFile = logFile;
    options.playFile = playFile;
    options.simulatedUnit = simulatedUnit;
    options.startNotice = startNotice;
    options.environment.today = [this] { return today; };
    options.environment.clock = [this] { return now; };
    options.environment.listPorts = [this] { return ports; };
    options.environment.userSettingsFile = (dir / "user-settings.ini").string();
    options.environment.chartFactory = dravo::test::makeChartWindow;
    options.environment.openDocument = [this](const QString& path) {
      return openedDocuments.push_back(path), true;
    };
    unit.reset();  // it answers for the window before, which goes now
    w = std::make_unique<Form2>(options, port, prompter);
    unit.emplace(port, w->parts().link.engine(), [this] { w->parts().link.CP1RxChar(); });
  }
  std::optional<UnitAtCheck<FakePort>> unit;  // answers the check before every change

  // Shown as the program shows it: what waits for the window runs, and the pages after the
  // first are built once it has painted.
  void showWindow() {
    w->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(waitUntil([this] { return w->allPagesBuilt(); })) << "the pages after the first";
  }

  // The block read first whenever the link starts or comes back, answered or given up; what
  // it wrote is taken.
  void answerConnectionRead() {
    if (!port.opened || w->parts().link.engine().pendingReply() != PendingReply::AwaitRegisters) return;
    if (unitAtStart) {
      answerTwice(*unitAtStart);
    } else {
      w->parts().link.ReplyTimeoutTimer();
      w->parts().link.ReplyTimeoutTimer();
    }
    sent();
  }

  template <typename T = QWidget>
  T* c(const char* name) {
    T* found = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  std::vector<std::uint8_t> sent() { return port.takeWritten(); }

  // A poll answered with a live frame.
  // The unit answers a poll with these values. A frame with a value the unit cannot have sent
  // waits for the next to confirm it: the unit answers the same again, as a real one would.
  void live(std::uint8_t tps, std::uint8_t lambda, std::uint8_t position, std::uint8_t code = 0) {
    const std::uint64_t held = w->parts().link.engine().liveFramesHeld();
    answerPoll({0x02, tps, lambda, position, code, 0x03});
    if (w->parts().link.engine().liveFramesHeld() != held)
      answerPoll({0x02, tps, lambda, position, code, 0x03});
  }
  void answerPoll(const std::vector<std::uint8_t>& frame) {
    w->parts().link.ObeznikTimer();
    port.feed(frame);
    w->parts().link.CP1RxChar();
  }

  std::vector<std::uint8_t> block(std::uint8_t first = 0x01) {
    std::vector<std::uint8_t> b(34, 0);
    b[0] = first;
    b[33] = 0x03;
    return b;
  }

  std::vector<std::uint8_t> risingTpsBlock() {
    std::vector<std::uint8_t> b = block();
    b[reg::TPSST] = 0x01;
    return b;
  }

  // The unit's answer to a block request, given twice: the second read must agree.
  void answerTwice(const std::vector<std::uint8_t>& b) {
    if (unit) unit->gave(b);
    for (int i = 0; i < 2; ++i) {
      port.feed(b);
      w->parts().link.CP1RxChar();
    }
  }

  // "Načíst z ŘJ" answered with a register block whose registers are given. The two reads'
  // requests are taken from what was sent.
  void readBlock(const std::vector<std::uint8_t>& b) {
    w->parts().settingsPage.Button2Click();
    answerTwice(b);
    EXPECT_EQ(sent(), (std::vector<std::uint8_t>{0x02, 0xFF, 0x03, 0x02, 0xFF, 0x03}));
  }

  // The delayed sends go out; their bytes are given back, with the read-back request.
  std::vector<std::uint8_t> runDelays() {
    for (int i = 0; i < 100 && w->parts().link.timer("Zpozdeni").enabled(); ++i)
      w->parts().link.ZpozdeniTimer();
    return sent();
  }

  void typeInto(QWidget* widget, const QString& text) {
    widget->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) spin->selectAll();
    QTest::keyClicks(widget, text);
  }

  // A control of a window of its own (the chart, a dialog), found by its object name.
  template <typename T = QWidget>
  T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  std::uint32_t colourOf(const char* name) { return controlColour(c(name)); }
  int leftOf(const char* name) { return c(name)->x(); }
};

}  // namespace dravo::testing
