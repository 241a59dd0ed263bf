// Nothing cut: in every language, with the fonts the package installs, each caption of the
// main window, the chart window and the dialogs fits the room its control has.
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include "qt/qt_translations.h"
#include "toolkit/text_fit.h"
#include "window/dialogs/compare_dialog.h"
#include "window/dialogs/message_log.h"
#include "window/dialogs/port_dialog.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/dialogs/workshop_dialog.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

class Clipping : public WindowTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The example settings file, as a desktop start puts it in place, without polling.
  void examplesSettings() {
    std::ifstream example(DRAVO_SOURCE_DIR "/examples/MORVIN.INI", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
    const std::size_t poll = text.find("Obeznik=");
    ASSERT_NE(poll, std::string::npos);
    writeSettings(text.substr(0, poll) + "Obeznik=0" + text.substr(text.find('\n', poll)));
  }

  ~Clipping() override {
    w.reset();
    installLanguage(*QCoreApplication::instance(), Language::Source);
  }

  // Each control shown whose caption is wider than its room; the status line's notices are
  // whole in their tooltip and the message log.
  std::vector<std::string> cut(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    std::vector<std::string> found;
    const auto* statusLine = window.findChild<QStatusBar*>();
    for (QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->isVisibleTo(&window) || (statusLine && statusLine->isAncestorOf(control))) continue;
      if (const int over = textOverflow(*control))
        found.push_back(window.objectName().toStdString() + "/" + control->objectName().toStdString() +
                        " by " + std::to_string(over) + " px");
    }
    return found;
  }
};

TEST_P(Clipping, EveryCaptionFitsItsRoom) {
  ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), GetParam()));
  examplesSettings();
  if (HasFatalFailure()) return;
  start();
  auto* pages = c<QTabWidget>("PageControl1");
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    EXPECT_EQ(cut(*w), std::vector<std::string>{}) << page;
  }
  press("Button27");  // the running test's caption, and the other's
  EXPECT_EQ(cut(*w), std::vector<std::string>{});

  press("ChartButton");
  QWidget* chart = onScreen<ChartWindow>("ChartWindow");
  EXPECT_EQ(cut(*chart), std::vector<std::string>{});
  // The coach's table keeps its four rows whole, with a scroll bar when the window is narrow.
  auto* regions = chart->findChild<QTableWidget*>("CoachRegions");
  ASSERT_NE(regions, nullptr);
  for (int width : {1000, 600}) {
    chart->resize(width, 760);
    QCoreApplication::processEvents();
    const int last = LoadRegionCount - 1;
    EXPECT_LE(regions->rowViewportPosition(last) + regions->rowHeight(last), regions->viewport()->height())
        << width;
  }
  menu("Compare");
  EXPECT_EQ(cut(*onScreen<CompareDialog>("CompareDialog")), std::vector<std::string>{});
  menu("Vehicles");
  EXPECT_EQ(cut(*onScreen<VehicleDialog>("VehicleDialog")), std::vector<std::string>{});
  w->parts().openMessageLog();
  EXPECT_EQ(cut(*w->parts().messageLogWindow), std::vector<std::string>{});
  WorkshopDialog workshop(WindowOptions{}, prompter, w.get());
  EXPECT_EQ(cut(workshop), std::vector<std::string>{});
  PortDialog ports(
      {{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", "A50285BI", 0x0403, 0x6001, true}}, "/dev/ttyUSB0",
      [] { return true; }, w.get());
  EXPECT_EQ(cut(ports), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Clipping,
                         ::testing::Values(Language::Source, Language::Czech, Language::Polish,
                                           Language::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

}  // namespace
}  // namespace dravo::testing
