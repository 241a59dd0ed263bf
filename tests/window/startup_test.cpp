#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <fstream>
#include <set>

#include "core/live/datalog.h"
#include "core/live/live_readout.h"
#include "window/window_layout.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using StartUp = WindowTest;

// Compared whole, inner spaces included. The same title is expected with default settings, with a
// port that fails to open and with a data folder that cannot be made.
const char* const kTitle = "Morvin Dravo 2.0   -->  Novy.cfg";

TEST_F(StartUp, WithoutASettingsFileEveryDefaultAndOneMessage) {
  WindowOptions options;
  options.workingDirectory = dir.string();
  options.environment.userSettingsFile = (dir / "user-settings.ini").string();
  w = std::make_unique<Form2>(options, port, prompter);
  showWindow();
  answerConnectionRead();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].caption, "Info");
  EXPECT_EQ(prompter.messages[0].text,
            QStringLiteral("Pozor v pracovním adresáři není morvin.ini\r\nPoužijí se defaultní hodnoty"));
  const char* captions[] = {"Odeslat do ŘJ", "Načíst z ŘJ",   "Konec",
                            "RAM->EEPROM",   "Tovární reset", "EEPROM -> RAM"};
  for (int n = 1; n <= 6; ++n)
    EXPECT_EQ(c<QPushButton>(("Button" + std::to_string(n)).c_str())->text(),
              QString::fromUtf8(captions[n - 1]));
  for (const char* label : {"Label34", "Label35", "Label36", "Label37"})
    EXPECT_EQ(c<QLabel>(label)->text(), "Bez jmena");
  EXPECT_EQ(port.openedDevice, "/dev/ttyS1");  // COM2
  EXPECT_TRUE(port.dtr);
  EXPECT_EQ(w->parts().link.timer("Obeznik").interval(), 250);
  w->parts().link.timer("Obeznik").setInterval(0);  // the test drives the ticks by hand
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(kTitle));
  EXPECT_TRUE(fs::is_directory(dir / "data"));
  EXPECT_TRUE(prompter.errors.empty());
}

TEST_F(StartUp, WindowStartState) {
  unitAtStart.reset();  // as the window starts, before any unit answers
  start();
  EXPECT_TRUE(prompter.messages.empty());
  // The pages keep their 632 x 451; the status line adds its height below them.
  EXPECT_EQ(c("PageControl1")->geometry(), QRect(0, 0, 632, 451));
  EXPECT_EQ(w->width(), 632);
  EXPECT_EQ(c("StatusBar")->geometry(), QRect(0, 451, 632, w->height() - 451));
  EXPECT_EQ(c<QTabWidget>("PageControl1")->currentIndex(), 0);
  EXPECT_EQ(w->parts().model.image.block()[0], 0x01);
  EXPECT_EQ(w->parts().model.image.block()[33], 0x03);
  EXPECT_EQ(colourOf("GroupBox2"), ColourRed);  // idle highlighted once
  for (const char* box : {"GroupBox10", "GroupBox11", "GroupBox12"}) EXPECT_EQ(colourOf(box), 0x80FF00u);
  EXPECT_EQ(leftOf("PolohaMax"), 10);
  EXPECT_EQ(leftOf("TPS2"), 10);
  for (const char* label : {"Nacteni", "Nacteni1", "NacteniDiag"}) EXPECT_TRUE(c(label)->isHidden());
  for (const char* edit : {"Prom29", "Prom30", "Prom31", "Prom32"}) EXPECT_FALSE(c(edit)->isEnabled());
  for (auto* radio : w->findChildren<QRadioButton*>())
    EXPECT_FALSE(radio->isChecked()) << radio->objectName().toStdString();
  EXPECT_EQ(c<QLabel>("STAVJ")->text(), "00000000");
  EXPECT_EQ(c<BarGauge>("LaAnalog")->maximum(), 60);
  EXPECT_EQ(c("LaAnalog")->geometry(), QRect(20, 110, 600, 23));
  EXPECT_EQ(c("lambdaCG1")->geometry(), QRect(130, 51, 100, 28));
  EXPECT_EQ(c<QTabWidget>("PageControl1")->tabText(1), "odczyt ");
  for (const char* name : {"Button7", "VolDorMax", "L2", "Form2", "FLB", "TabSheet6"})
    EXPECT_EQ((QString::fromLatin1(name) == "Form2" ? static_cast<QWidget*>(w.get()) : c(name))
                  ->accessibleDescription(),
              name);
}

TEST_F(StartUp, SettingsFileInWindows1250WithSomeKeys) {
  // The bytes are Windows-1250: E8 is č, ED is í and E1 is á, so Tl2 reads "Načíst" and Reg29
  // "Práh". Read as UTF-8 they would be invalid. Tl1 is left out on purpose, so Button1 must keep
  // its default caption.
  writeSettings(
      "[Tlacitka]\r\nTl2=Na\xE8\xEDst\r\nTl3=\r\n[REGISTRY]\r\nReg29=Pr\xE1h\r\n[Komunikace]\r\nPort="
      "ttyUSB0\r\n"
      "Obeznik=0\r\n");
  start();
  EXPECT_TRUE(prompter.messages.empty());
  EXPECT_EQ(c<QPushButton>("Button2")->text(), QStringLiteral("Načíst"));
  EXPECT_EQ(c<QPushButton>("Button3")->text(), "");  // present but empty
  EXPECT_EQ(c<QPushButton>("Button1")->text(), QStringLiteral("Odeslat do ŘJ"));
  EXPECT_EQ(c<QLabel>("Label34")->text(), QStringLiteral("Práh"));
  // The file names the bare device, ttyUSB0; the /dev/ prefix is added on the way to the port.
  EXPECT_EQ(port.openedDevice, "/dev/ttyUSB0");
  EXPECT_EQ(w->parts().link.timer("Obeznik").interval(), 0);  // never fires
}

TEST_F(StartUp, APortThatCannotBeOpenedStillGivesAWorkingWindow) {
  port.openError = "Permission denied";
  start();
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("/dev/ttyS1"));
  EXPECT_TRUE(prompter.errors[0].contains("Permission denied"));
  EXPECT_FALSE(w->parts().link.timer("Obeznik").enabled());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(kTitle));
  EXPECT_EQ(w->parts().model.image.block()[33], 0x03);
  EXPECT_TRUE(fs::is_directory(dir / "data"));
  EXPECT_EQ(colourOf("GroupBox2"), ColourRed);
  w->close();  // closing with the port not open: no error
  EXPECT_EQ(prompter.errors.size(), 1u);
}

TEST_F(StartUp, ADataFolderThatCannotBeCreatedIsReported) {
  // A plain file already holding the name makes creating the folder fail. The temporary stream
  // closes at the end of this statement, so the file is on disk before the window starts.
  std::ofstream(dir / "data") << "a file where the folder should be";
  start();
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains("data"));
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8(kTitle));
}

TEST_F(StartUp, ShortcutsChangeThePageWithoutDroppingStatusChoices) {
  start();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  auto* pages = c<QTabWidget>("PageControl1");
  c<QRadioButton>("R11")->setChecked(true);  // an unsaved choice
  QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(pages->currentIndex(), 1);
  c<QLineEdit>("HraNapLambda")->setFocus();  // an edit's own Ctrl+A does not take the key
  QTest::keyClick(c("HraNapLambda"), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(pages->currentIndex(), 0);
  EXPECT_TRUE(c<QRadioButton>("R11")->isChecked());  // still chosen
  QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(pages->currentIndex(), 2);
  ASSERT_EQ(prompter.saveDialogs.size(), 1u);  // the save dialog ran
  EXPECT_EQ(prompter.saveDialogs[0].fileName, "Novy.cfg");
  // A tab picked by the user drops the choices.
  QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(3).center());
  EXPECT_EQ(pages->currentIndex(), 3);
  EXPECT_TRUE(c<QRadioButton>("R00")->isChecked());  // the stored bits again
}

TEST_F(StartUp, ClosingLowersDtrAndShowsTheReadoutPage) {
  start();
  w->close();
  EXPECT_FALSE(port.opened);
  EXPECT_FALSE(port.dtr);
  EXPECT_EQ(port.closes, 1);
  EXPECT_EQ(c<QTabWidget>("PageControl1")->currentIndex(), 1);
  // `sent()` hands over what was written since it was last emptied, so an empty result means
  // closing added no command of its own.
  EXPECT_TRUE(sent().empty());  // nothing more went to the unit
}

TEST_F(StartUp, KonecClosesTheSameWay) {
  start();
  QTest::mouseClick(c("Button3"), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_FALSE(port.dtr);
}

}  // namespace
}  // namespace dravo::testing

namespace dravo::testing {
namespace {

// The builder binds each control the window works with once; a control of the layout that
// a technician reads or works is never left unbound (Edit1, the hidden file mask, is kept
// for its name only).
TEST_F(StartUp, EveryWorkingControlIsBoundOnceByItsName) {
  start();
  std::set<std::string> bound;
  // `insert().second` is false for a name already in the set, which is how a control bound twice
  // is found. The filled set then serves the opposite check, for controls left unbound.
  for (const std::string& name : w->controls().bound)
    EXPECT_TRUE(bound.insert(name).second) << name << " twice";
  for (const ControlSpec& spec : windowLayout()) {
    // A new kind of control that a technician works with has to be added to this list; otherwise
    // an unbound one would pass unnoticed.
    const bool working = spec.kind == ControlKind::Edit || spec.kind == ControlKind::ReadOnlyEdit ||
                         spec.kind == ControlKind::DiagnosticField || spec.kind == ControlKind::Spin ||
                         spec.kind == ControlKind::Button || spec.kind == ControlKind::Radio ||
                         spec.kind == ControlKind::Gauge || spec.kind == ControlKind::RedMarker ||
                         spec.kind == ControlKind::BlueMarker || spec.kind == ControlKind::FileList;
    if (working && std::string_view(spec.name) != "Edit1") {
      EXPECT_TRUE(bound.count(spec.name)) << spec.name;
    }
  }
}

// Before the window shows, only the first page and the status line are built. A page built
// later, on first use, shows the bench as it is by then: the block read, the last frame, the
// marks of what is not sent; the rest are built once the window has painted.
TEST_F(StartUp, APageBuiltLaterShowsTheBenchAsItIsThen) {
  auto block = risingTpsBlock();
  block[reg::LAMST] = 0x15;
  block[reg::Prom29] = 77;
  unitAtStart = block;
  open();
  answerConnectionRead();
  live(60, 20, 30);
  w->parts().model.image.block()[reg::Prom29 + 1] = 5;  // edited, not sent
  emit w->parts().model.screenImageChanged();
  for (const char* later : {"L2", "FLB", "Prom29", "CVB"})
    EXPECT_EQ(w->findChild<QWidget*>(QString::fromLatin1(later)), nullptr) << later;
  EXPECT_EQ(c<QLineEdit>("Lambda")->text(), "20");

  c<QTabWidget>("PageControl1")->setCurrentIndex(1);
  EXPECT_EQ(c<QLabel>("L2")->text(), "20");
  EXPECT_EQ(c<QLabel>("L4")->text(), "30");
  c<QTabWidget>("PageControl1")->setCurrentIndex(3);
  EXPECT_EQ(c<QLineEdit>("Prom29")->text(), "77");
  EXPECT_TRUE(c("Prom30")->property("unsent").toBool());
  EXPECT_FALSE(c("Prom29")->property("unsent").toBool());
  int checked = 0;
  for (auto* radio : c("TabSheet4")->findChildren<QRadioButton*>()) checked += radio->isChecked();
  EXPECT_GT(checked, 0);  // the unit's status bits, as a page change shows them
  EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("CVB")), nullptr);

  showWindow();  // painted: the rest follow in idle time
  EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("CVB")), nullptr);
  EXPECT_TRUE(c("FLB")->isVisibleTo(c("TabSheet3")));
}

// dravo --play: the recording is played, no port is opened and none is reported.
TEST_F(StartUp, PlayingARecordingFromTheStartOpensNoPort) {
  fs::create_directories(dir / "data");
  const fs::path log = dir / "drive.csv";
  // A header and a single row are enough for a playable recording. The header names /dev/ttyUSB0
  // as the recorded port, yet playing it must not open that device.
  std::ofstream(log) << datalogHeaderText({"0.1", "/dev/ttyUSB0", std::nullopt})
                     << datalogRowLine({0, "2026-12-15T10:00:00.000", 20, 31, 75, LoadRegion::Idle, -1});
  // Has to be set before `start()`: an ordinary start opens the port at once.
  playFile = log.string();
  start();
  ASSERT_TRUE(w->parts().playback.startPlayback(log.string()));
  EXPECT_FALSE(port.opened);
  EXPECT_TRUE(prompter.errors.empty());
  // The status shows the file's name without its folder, although the full path was passed in.
  EXPECT_TRUE(
      c<QLabel>("ConnectionStatus")->text().startsWith(QStringLiteral("Přehrává se záznam drive.csv")));
}

}  // namespace
}  // namespace dravo::testing
