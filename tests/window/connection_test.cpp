// The connection the technician sees: the status line, stale values, a lost port that comes
// back, and the port chooser, driven through the controls' names with a fake port and clock.
#include <QDialog>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>

#include "window_fixture.h"

namespace dravo::testing {
namespace {

class Connection : public WindowTest {
 protected:
  // A device that exists, so that reopening it is tried; with a USB serial number.
  std::string device(const char* name) {
    const std::string path = (dir / name).string();
    std::ofstream(path) << "";
    return path;
  }
  PortIdentity adapter(const std::string& path) {
    return {path, "FT232R", "FTDI", "A12345", 0x0403, 0x6001, true};
  }
  QString status() {
    w->parts().statusLine.refreshConnectionStatus();
    return c<QLabel>("ConnectionStatus")->text();
  }
  bool grey() { return !c("L2")->isEnabled() && !c("TPSCG")->isEnabled() && !c("Poloha")->isEnabled(); }
  // Whole: the line may show it shortened.
  QString notice() { return c<QStatusBar>("StatusBar")->toolTip(); }
};

// With more frames a second, the word agrees with the count; the simulated unit is named as such.
TEST_F(Connection, TheStatusLineCountsInCzechAndNamesTheSimulatedUnit) {
  writeSettings("[Komunikace]\nObeznik=250\n");
  portOverride = simulatedUnit = "/dev/pts/9";
  start();
  for (int i = 0; i < 5; ++i) now += 100, live(10, 20, 30);
  EXPECT_EQ(status(), QStringLiteral("simulovaná ŘJ: připojeno, 5 rámců/s"));
}

TEST_F(Connection, TheStatusLineSaysHowTheUnitAnswersAndStaleValuesTurnGrey) {
  writeSettings("[Komunikace]\nObeznik=250\n");
  start();
  now = 100;
  live(10, 20, 30);
  EXPECT_EQ(status(), QStringLiteral("/dev/ttyS1: připojeno, 1 rámec/s"));
  EXPECT_FALSE(grey());
  now = 1200;  // no frame for more than a second
  EXPECT_EQ(status(), QStringLiteral("/dev/ttyS1: ŘJ neodpovídá"));
  EXPECT_TRUE(grey());
  EXPECT_EQ(c<QLabel>("L3")->text(), "10");  // the last value, shown as stale
  w->parts().link.ObeznikTimer();            // unheard for over a second: its block is read first
  answerConnectionRead();
  live(11, 20, 30);
  EXPECT_TRUE(status().contains(QStringLiteral("připojeno")));
  EXPECT_FALSE(grey());
  QTest::mouseClick(c("Button27"), Qt::LeftButton);  // an emulation test holds the frames
  now = 5000;
  EXPECT_TRUE(status().contains(QStringLiteral("připojeno")));
  EXPECT_FALSE(grey());
}

// A noisy line: the share of answers lost over the last minute, once it is worth checking
// the cable; gone again when the line is clean for a minute.
TEST_F(Connection, TheStatusLineSaysTheAnswersLostOnTheLine) {
  writeSettings("[Komunikace]\nObeznik=100\n");
  start();
  const auto second = [&](int lost) {
    for (int i = 0; i < 10; ++i) {
      now += 100;
      if (i < lost) {
        w->parts().link.ObeznikTimer();
        w->parts().link.ReplyTimeoutTimer();
      } else {
        live(10, 20, 30);
      }
    }
    return status();
  };
  for (int s = 0; s < 10; ++s) second(0);
  EXPECT_EQ(second(0), QStringLiteral("/dev/ttyS1: připojeno, 10 rámců/s"));
  QString said;
  for (int s = 0; s < 61; ++s) said = second(2);  // one answer in five lost, for a minute
  EXPECT_EQ(said, QStringLiteral("/dev/ttyS1: připojeno, 8 rámců/s, ztráty na lince 20 %"))
      << said.toStdString();
  for (int s = 0; s < 61; ++s) said = second(0);
  EXPECT_EQ(said, QStringLiteral("/dev/ttyS1: připojeno, 10 rámců/s"));
}

TEST_F(Connection, PollingOffIsNeverStale) {
  start();  // Obeznik=0
  now = 60000;
  EXPECT_EQ(status(), QStringLiteral("/dev/ttyS1: připojeno, dotazování vypnuto"));
  EXPECT_FALSE(grey());
}

TEST_F(Connection, ALostPortIsReportedOnceWithoutABoxAndComesBackWithTheImage) {
  writeSettings("[Komunikace]\nObeznik=250\n");
  portOverride = device("ttyUSB0");
  ports = {adapter(portOverride)};
  start();
  std::vector<std::uint8_t> b = block();
  b[reg::CasIgnLambdy] = 44;
  readBlock(b);
  c<QLineEdit>("HraNapLambda")->setText("31");  // an edit not yet sent
  port.failed("Input/output error");
  EXPECT_TRUE(prompter.errors.empty());
  EXPECT_EQ(prompter.beeps, 1);
  EXPECT_EQ(status(), QString::fromStdString(portOverride + ": port ztracen, obnovuji spojení…"));
  EXPECT_TRUE(notice().contains(QString::fromStdString(portOverride)));
  EXPECT_TRUE(grey());
  EXPECT_TRUE(w->parts().connection.Reconnect.enabled());
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());
  press("Button2");  // refused while there is no port
  EXPECT_TRUE(sent().empty());

  const int opens = port.closes;
  w->parts().connection.ReconnectTimer();
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.closes, opens);
  EXPECT_EQ(port.openedDevice, portOverride);
  EXPECT_FALSE(w->parts().connection.Reconnect.enabled());
  EXPECT_EQ(w->parts().model.engine.pendingReply(), PendingReply::AwaitRegisters);  // who is there now?
  unitAtStart = b;  // the same unit, as it was left
  answerConnectionRead();
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  EXPECT_TRUE(notice().contains(QStringLiteral("obnoveno")));
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 44);
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], 31);
  EXPECT_EQ(c<QLineEdit>("HraNapLambda")->text(), "31");
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(Connection, AnAdapterBackUnderAnotherNameIsFoundBySerialNumber) {
  portOverride = device("ttyUSB0");
  ports = {adapter(portOverride)};
  start();
  port.failed("Input/output error");
  fs::remove(portOverride);
  ports.clear();
  w->parts().connection.ReconnectTimer();  // nothing there yet
  EXPECT_FALSE(port.isOpen());
  const std::string back = device("ttyUSB1");
  ports = {PortIdentity{(dir / "ttyS0").string(), "", "", "", 0, 0, false}, adapter(back)};
  w->parts().connection.ReconnectTimer();
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.openedDevice, back);
  EXPECT_EQ(w->parts().model.deviceInUse, back);
}

TEST_F(Connection, APortThatCannotBeOpenedIsNamedOnceAndTriedAgainQuietly) {
  port.openError = "přístup odepřen";
  start();
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("/dev/ttyS1"));
  EXPECT_EQ(status(), QStringLiteral("/dev/ttyS1: port nelze otevřít (přístup odepřen)"));
  EXPECT_TRUE(w->parts().connection.Reconnect.enabled());
  w->parts().connection.ReconnectTimer();
  EXPECT_EQ(prompter.errors.size(), 1u);
}

TEST_F(Connection, ThePortChooserSwitchesPortsKeepingTheImageAndIsRemembered) {
  ports = {adapter(device("ttyUSB0")), PortIdentity{device("ttyACM0"), "Arduino", "", "", 0, 0, false}};
  start();
  w->parts().model.image.block()[reg::CasIgnLambdy] = 77;
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(c("CasIgnLambdy"), Qt::Key_P, Qt::ControlModifier);  // wins over the edit's keys
  auto* dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QTableWidget*>("PortList");
  ASSERT_EQ(list->rowCount(), 2);
  EXPECT_EQ(list->item(0, 3)->text(), "A12345");
  list->setCurrentCell(1, 0);
  EXPECT_EQ(dialog->findChild<QLineEdit*>("PortEdit")->text(), QString::fromStdString(ports[1].device));
  QTest::mouseClick(dialog->findChild<QPushButton*>("PortConnect"), Qt::LeftButton);
  EXPECT_EQ(port.openedDevice, ports[1].device);
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 77);
  EXPECT_EQ(QSettings(QString::fromStdString((dir / "user-settings.ini").string()), QSettings::IniFormat)
                .value("port")
                .toString(),
            QString::fromStdString(ports[1].device));

  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed dialog goes
  QTest::mouseClick(c("ConnectionStatus"), Qt::LeftButton);             // the status line opens it too
  dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit*>("PortEdit")->setText("COM3");
  QTest::mouseClick(dialog->findChild<QPushButton*>("PortConnect"), Qt::LeftButton);
  EXPECT_EQ(port.openedDevice, "/dev/ttyS2");
}

// The chooser offers the port in use first, marked; a typed port that cannot be opened is
// checked before the working connection is given up, and leaves it as it was.
TEST_F(Connection, ThePortInUseComesFirstAndAPortThatCannotBeOpenedLeavesItWorking) {
  const std::string inUse = device("ttyUSB0");
  ports = {PortIdentity{device("ttyACM0"), "Arduino", "", "", 0, 0, false}, adapter(inUse)};
  portOverride = inUse;
  start();
  menu("PortChoice");
  auto* dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  auto* list = dialog->findChild<QTableWidget*>("PortList");
  EXPECT_EQ(list->item(0, 0)->text(), QString::fromStdString(inUse + " (používá se)"));
  EXPECT_TRUE(list->item(0, 0)->font().bold());
  EXPECT_FALSE(list->item(1, 0)->font().bold());
  EXPECT_EQ(list->currentRow(), 0);

  port.openError = "zařízení neexistuje";
  const int closes = port.closes;
  dialog->findChild<QLineEdit*>("PortEdit")->setText("ttyUSB9");
  QTest::mouseClick(dialog->findChild<QPushButton*>("PortConnect"), Qt::LeftButton);
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("/dev/ttyUSB9"));
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(port.closes, closes);
  EXPECT_EQ(w->parts().model.deviceInUse, inUse);
  EXPECT_TRUE(status().startsWith(QString::fromStdString(inUse + ": připojeno")));
}

// A lost port's notice goes once a port is open again; the lamp beside the words is red while
// the port is lost and green again after.
TEST_F(Connection, TheLostPortsNoticeGoesWhenAPortOpensAndTheLampShowsTheState) {
  ports = {adapter(device("ttyUSB0")), PortIdentity{device("ttyACM0"), "Arduino", "", "", 0, 0, false}};
  portOverride = ports[0].device;
  start();
  const auto lamp = [this] { return c<QLabel>("ConnectionLamp")->palette().color(QPalette::WindowText); };
  status();
  const QColor answering = lamp();
  port.failed("Input/output error");
  status();
  EXPECT_NE(lamp(), answering);
  EXPECT_TRUE(notice().contains(QString::fromStdString(ports[0].device)));
  menu("PortChoice");
  auto* dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QTableWidget*>("PortList")->setCurrentCell(1, 0);
  QTest::mouseClick(dialog->findChild<QPushButton*>("PortConnect"), Qt::LeftButton);
  EXPECT_TRUE(port.isOpen());
  EXPECT_EQ(notice(), QString());
  answerConnectionRead();
  status();
  EXPECT_EQ(lamp(), answering);
}

TEST_F(Connection, TheRememberedPortComesAfterTheCommandLineAndOnlyIfItIsThere) {
  const std::string remembered = device("ttyUSB7");
  QSettings(QString::fromStdString((dir / "user-settings.ini").string()), QSettings::IniFormat)
      .setValue("port", QString::fromStdString(remembered));
  start();
  EXPECT_EQ(port.openedDevice, remembered);
  w.reset();
  portOverride = "/dev/ttyUSB9";
  start();
  EXPECT_EQ(port.openedDevice, "/dev/ttyUSB9");
  w.reset();
  portOverride.clear();
  fs::remove(remembered);
  start();
  EXPECT_EQ(port.openedDevice, "/dev/ttyS1");  // MORVIN.INI's, never written
  EXPECT_FALSE(fs::exists(dir / "MORVIN.INI") && std::ifstream(dir / "MORVIN.INI").peek() == 'x');
}

TEST_F(Connection, TheWindowIsCentred) {
  start();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 4);  // odd sizes round
}

}  // namespace
}  // namespace dravo::testing
