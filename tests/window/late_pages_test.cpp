// Pages built after the window shows, met at awkward moments: each must show the bench as
// the model has it by then, and the menu's items must work before any page is built.
#include <QTabBar>
#include <QTabWidget>

#include "core/live/datalog.h"
#include "core/live/live_readout.h"
#include "qt/qt_translations.h"
#include "toolkit/text_fit.h"
#include "window/window_layout.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

class LatePages : public WindowTest {
 protected:
  QTabWidget* pages() { return c<QTabWidget>("PageControl1"); }
  void choose(int page) { pages()->setCurrentIndex(page); }
  QString data(const char* name) { return QString::fromStdString((dir / "data" / name).string()); }
  QString title(const QString& name) { return QStringLiteral("Morvin Dravo 2.0   -->  ") + name; }
  // The window made, not yet shown: no page after the first is built until it is chosen.
  void begin() {
    open();
    answerConnectionRead();
  }
  bool built(const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name)) != nullptr; }
};

// "dane naczytane" shows on both pages for two seconds after a read: a status page first
// opened within them shows it too.
TEST_F(LatePages, TheReadNoticeShowsOnAStatusPageOpenedWhileItLasts) {
  begin();
  sent();
  readBlock(risingTpsBlock());
  ASSERT_FALSE(c("Nacteni")->isHidden());
  ASSERT_FALSE(built("Nacteni1"));
  choose(3);
  EXPECT_FALSE(c("Nacteni1")->isHidden()) << "the notice on the status page, as on the first";
  w->parts().settingsPage.NacteniKonTimer();
  EXPECT_TRUE(c("Nacteni1")->isHidden());
}

// Ctrl+S before the Servis page was ever built: it opens, saves, the title and list follow.
TEST_F(LatePages, SaveByShortcutBeforeTheFilesPageIsBuilt) {
  begin();
  ASSERT_FALSE(built("FLB"));
  EXPECT_EQ(w->windowTitle().toStdString(), title("Novy.cfg").toStdString());
  prompter.saveAnswers.push_back(data("golf.cfg"));
  menu("Uloz");
  EXPECT_EQ(pages()->currentIndex(), 2);
  ASSERT_EQ(prompter.saveDialogs.size(), 1u);
  EXPECT_EQ(prompter.saveDialogs[0].fileName, "Novy.cfg");
  EXPECT_EQ(w->windowTitle().toStdString(), title(data("golf.cfg")).toStdString());
  EXPECT_EQ(c<QListWidget>("FLB")->count(), 1);
  // Cancelled: the title stays.
  menu("Uloz");
  EXPECT_EQ(w->windowTitle().toStdString(), title(data("golf.cfg")).toStdString());
  EXPECT_EQ(prompter.saveDialogs.back().fileName, data("golf.cfg"));
}

// A file opened on the Servis page built late, then a unit whose settings differ: taken, the
// title names no file again.
TEST_F(LatePages, TheTitleAfterAFileAndTheUnitsSettingsTaken) {
  writeSettings("[Komunikace]\nObeznik=250\n");
  unitAtStart.reset();  // no unit behind the cable yet
  begin();
  sent();
  now = 100;
  w->parts().model.image.block()[5] = 0x33;
  prompter.saveAnswers.push_back(data("b.cfg"));
  menu("Uloz");
  prompter.openAnswers.push_back(data("b.cfg"));
  press("Button23");
  EXPECT_EQ(w->windowTitle().toStdString(), title(data("b.cfg")).toStdString());
  now = 1500;  // the unit unheard: its block is read first when the link comes back
  w->parts().link.ObeznikTimer();
  prompter.choiceAnswers.push_back(0);  // take the unit's
  unitAtStart = risingTpsBlock();
  answerConnectionRead();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(prompter.choices.empty()) << prompter.messages.size();
  EXPECT_EQ(w->windowTitle().toStdString(), title("Novy.cfg").toStdString());
  EXPECT_EQ(w->parts().model.image.block()[5], 0);
}

// The readout page first opened while the line is silent: the last frame, greyed.
TEST_F(LatePages, TheReadoutPageOpenedWhileTheValuesAreStale) {
  writeSettings("[Komunikace]\nObeznik=250\n");
  begin();
  now = 100;
  live(10, 20, 30);
  w->parts().statusLine.refreshConnectionStatus();
  now = 1500;
  w->parts().statusLine.refreshConnectionStatus();
  ASSERT_FALSE(c("Lambda")->isEnabled());
  choose(1);
  EXPECT_EQ(c<QLabel>("L3")->text(), "10");
  EXPECT_EQ(c<QLabel>("L2")->text(), "20");
  EXPECT_FALSE(c("L2")->isEnabled());
  EXPECT_FALSE(c("LaAnalog")->isEnabled());
  now = 1600;
  w->parts().link.ObeznikTimer();
  answerConnectionRead();
  live(11, 21, 31);
  w->parts().statusLine.refreshConnectionStatus();
  EXPECT_TRUE(c("L2")->isEnabled());
  EXPECT_EQ(c<QLabel>("L2")->text(), "21");
}

// The emulation test and the diagnostics on pages built on first use.
TEST_F(LatePages, TheEmulationTestOnAPageBuiltLate) {
  writeSettings("[Komunikace]\nObeznik=0\n[Emulace]\n05=Sonda nereaguje\n");
  begin();
  sent();
  choose(3);
  press("Button27");
  EXPECT_EQ(sent(), (Bytes{0x02, 0x70, 0x03}));
  EXPECT_EQ(c<QPushButton>("Button27")->text(), QStringLiteral("Přeruš emulace"));
  live(99, 99, 99, 0x05);
  EXPECT_EQ(c<QLabel>("EmText")->text(), QStringLiteral("Sonda nereaguje"));
  EXPECT_EQ(c<QLabel>("EmHex")->text(), "05");
}

TEST_F(LatePages, DiagnosticsAndTheReportOnAPageBuiltLate) {
  begin();
  sent();
  choose(4);
  press("Button28");
  EXPECT_EQ(sent(), (Bytes{0x02, 0x80, 0x03}));
  Bytes d(34, 0);
  d[0] = 0x02, d[33] = 0x03, d[1] = 21, d[10] = 0x40, d[11] = 0xE2, d[12] = 0x01;
  answerTwice(d);
  EXPECT_EQ(c<QLineEdit>("STacho")->text(), "123456");
  EXPECT_EQ(w->parts().model.mileage, 123456);
  press("ReportButton");
  EXPECT_TRUE(fs::exists(dir / "data" / "servisni-zprava_2026-12-15.pdf"));
  ASSERT_EQ(openedDocuments.size(), 1u);
}

// Every item of the hidden menu before any later page is built, the window not yet shown.
TEST_F(LatePages, TheHiddenMenuBeforeThePagesAreBuilt) {
  begin();
  sent();
  for (const char* item : {"LADENI1", "Record", "Mark", "Record", "Compare", "Messages", "Vehicles",
                           "History", "Chart", "Aktualni"}) {
    menu(item);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(pages()->currentIndex(), 1);
  EXPECT_TRUE(built("L2"));
}

// Closed before the idle build has finished, with a change not sent: asked, then closed.
TEST_F(LatePages, ClosedBeforeTheIdleBuildFinishedWithAChangeNotSent) {
  begin();
  sent();
  w->parts().model.image.block()[5] = 0x12;
  emit w->parts().model.screenImageChanged();
  w->show();
  prompter.answers.push_back(true);
  w->close();
  EXPECT_EQ(prompter.questions.size(), 1u);
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(w->isVisible());
}

// Long threshold names from the settings file fit their labels on the status page built
// late, as the first page's captions fit theirs.
TEST_F(LatePages, LongThresholdNamesFitOnTheStatusPageBuiltLate) {
  writeSettings(
      "[Komunikace]\nObeznik=0\n[REGISTRY]\nReg29=Prah bohate smesi x\n"
      "Reg30=Prah chude smesi xy\n");
  begin();
  showWindow();
  ASSERT_TRUE(w->allPagesBuilt());
  for (const char* label : {"Label34", "Label35"}) {
    auto* l = c<QLabel>(label);
    EXPECT_TRUE(l->text().startsWith(QStringLiteral("Prah"))) << label << " " << l->text().toStdString();
    EXPECT_EQ(textOverflow(*l), 0) << label << " " << l->font().pixelSize();
  }
}

// The gauges of a readout page first opened after frames above and below the thresholds
// show the last frame as the first page's gauges do, and follow a change of threshold.
TEST_F(LatePages, TheReadoutGaugesOfAPageBuiltAfterFrames) {
  begin();
  sent();
  live(200, 45, 90);
  choose(1);
  EXPECT_EQ(c<BarGauge>("LaAnalog")->fillColour(), c<BarGauge>("lambdaCG1")->fillColour());
  EXPECT_EQ(c<BarGauge>("TPSAnalog")->fillColour(), c<BarGauge>("TPSCG")->fillColour());
  EXPECT_EQ(c<BarGauge>("LaAnalog")->progress(), c<BarGauge>("lambdaCG1")->progress());
  EXPECT_EQ(c<BarGauge>("PolohaAnalog")->progress(), 90);
  typeInto(c("HraNapLambda"), QStringLiteral("50"));
  live(200, 45, 90);
  EXPECT_EQ(c<BarGauge>("LaAnalog")->fillColour(), c<BarGauge>("lambdaCG1")->fillColour());
  EXPECT_EQ(c("HraniceLambda")->x(), thresholdMarkers(w->parts().model.image.block()).HraniceLambda);
}

// Once every page is built, every control of the layout table is there, on its page.
TEST_F(LatePages, EveryControlOfTheLayoutIsBuilt) {
  start();
  for (const ControlSpec& control : windowLayout()) {
    QWidget* found = w->findChild<QWidget*>(QString::fromUtf8(control.name));
    ASSERT_NE(found, nullptr) << control.name;
    if (control.parent) {
      EXPECT_EQ(found->parentWidget()->objectName(), QString::fromUtf8(control.parent)) << control.name;
    }
  }
}

// The readout page first opened while a recording plays: its frame, against the recorded
// unit's thresholds and limits; the screen's own once the playback is left.
TEST_F(LatePages, TheReadoutPageOpenedDuringPlayback) {
  RegisterImage recorded{};
  recorded[0] = 0x01, recorded[33] = 0x03;
  recorded[reg::HraNapLambda] = 30, recorded[reg::TPSVol] = 60, recorded[reg::TPSMaly] = 120;
  recorded[reg::TPSVelky] = 180, recorded[reg::TPSST] = 0x01;
  for (int n = 2; n <= 32; ++n)
    if (recorded[static_cast<std::size_t>(n)] == 0)
      recorded[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(10 + n);
  std::string text = datalogHeaderText({"0.1", "/dev/ttyUSB0", recorded});
  text += datalogRowLine({0, "2026-12-15T10:00:00.000", 100, 20, 75, LoadRegion::SmallLoad, -1});
  const fs::path log = dir / "unit.csv";
  std::ofstream(log, std::ios::binary) << text;
  RegisterBlock recordedBlock;
  recordedBlock.assign(recorded);
  begin();
  sent();
  ASSERT_TRUE(w->parts().playback.startPlayback(log.string()));
  choose(1);
  EXPECT_EQ(c<QLabel>("L3")->text(), "100");
  EXPECT_EQ(c<QLabel>("L2")->text(), "20");
  EXPECT_EQ(c("HraniceLambda")->x(), thresholdMarkers(recordedBlock).HraniceLambda);
  EXPECT_EQ(c("TPS2")->x(), thresholdMarkers(recordedBlock).TPS2);
  const LoadRegion region = selectLoadRegion(recordedBlock, 100, true);
  EXPECT_EQ(c("PolohaMax")->x(), positionMarkerLeft(recordedBlock[regionDorMax(region)]));
  EXPECT_EQ(c("PolohaMin")->x(), positionMarkerLeft(recordedBlock[regionDorMin(region)]));
  EXPECT_TRUE(c("L2")->isEnabled());
  w->parts().playback.PlaybackLeaveClick();
  EXPECT_EQ(c("HraniceLambda")->x(), thresholdMarkers(w->parts().model.image.block()).HraniceLambda);
}

// In every language, with the example settings file: a page built before the window first
// shows, on a tab chosen, fits its captions as one built once it has painted.
class LatePagesInLanguages : public LatePages, public ::testing::WithParamInterface<Language> {
 protected:
  ~LatePagesInLanguages() override {
    w.reset();
    installLanguage(*QCoreApplication::instance(), Language::Source);
  }
  std::vector<std::string> cut(QWidget& page) {
    std::vector<std::string> found;
    for (QWidget* control : page.findChildren<QWidget*>())
      if (control->isVisibleTo(w.get()))
        if (const int over = textOverflow(*control))
          found.push_back(control->objectName().toStdString() + " by " + std::to_string(over) + " px");
    return found;
  }
};

TEST_P(LatePagesInLanguages, CaptionsFitOnPagesBuiltBeforeTheWindowShows) {
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), GetParam()));
  std::ifstream example(DRAVO_SOURCE_DIR "/examples/MORVIN.INI", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
  const std::size_t poll = text.find("Obeznik=");
  writeSettings(text.substr(0, poll) + "Obeznik=0" + text.substr(text.find('\n', poll)));
  open();
  for (int page = 1; page < pages()->count(); ++page) choose(page);
  w->show();
  QCoreApplication::processEvents();
  for (int page = 0; page < pages()->count(); ++page) {
    choose(page);
    QCoreApplication::processEvents();
    EXPECT_EQ(cut(*pages()->widget(page)), std::vector<std::string>{}) << page;
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LatePagesInLanguages,
                         ::testing::Values(Language::Source, Language::Czech, Language::Polish,
                                           Language::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

}  // namespace
}  // namespace dravo::testing
