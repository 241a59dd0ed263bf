// Writes a picture of each page of the window, talking to the simulated unit, into a folder:
// dravo-screenshots DIR. Run it under xvfb-run from a folder with MORVIN.INI.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "core/configfiles/config_file.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_translations.h"
#include "sim/pty_server.h"
#include "support/chart_factory.h"
#include "support/fake_prompter.h"
#include "toolkit/prompter.h"
#include "window/dialogs/compare_dialog.h"
#include "window/dialogs/history_window.h"
#include "window/dialogs/vehicle_dialog.h"
#include "window/dialogs/workshop_dialog.h"
#include "window/main_window.h"
#include "window/window_parts.h"

void grabPages(dravo::Form2& window, const QString& out) {
  auto* pages = window.controls().PageControl1;
  const char* names[] = {"settings", "readout", "files", "status", "diagnostics"};
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QTest::qWait(i == 1 ? 1500 : 300);
    window.grab().save(out + QStringLiteral("/page%1-%2.png").arg(i + 1).arg(QLatin1String(names[i])));
  }
}

// The compare dialog against a base file, and the service report (render its page with
// pdftoppm -png -r 70 -singlefile service-report.pdf service-report).
void grabImages(dravo::Form2& window, const QString& out) {
  dravo::RegisterBlock base = window.parts().model.image.block();
  base[dravo::reg::HraNapLambda] = 30;
  base[dravo::reg::VolDorMax] = base[dravo::reg::VolDorMax] + 12;
  dravo::saveConfigFile("data/zaklad.cfg", base.bytes());
  window.parts().changes.CompareClick();
  auto* dialog = static_cast<dravo::CompareDialog*>(window.parts().changes.compareDialog());
  dialog->chooseFile(0, QStringLiteral("data/zaklad.cfg"));
  QTest::qWait(300);
  dialog->grab().save(out + QStringLiteral("/compare.png"));
  dialog->close();
  window.parts().report->writeServiceReport((out + QStringLiteral("/service-report.pdf")).toStdString());
}

// The chart window after half a minute of a drive with a mark set in it, wide and narrow.
void grabChart(dravo::Form2& window, const QString& out) {
  window.parts().chart.ChartClick();
  window.parts().recording.startRecording(
      QDir::temp().filePath(QStringLiteral("dravo-screenshot.csv")).toStdString());
  QTest::qWait(14000);
  window.parts().recording.MarkClick();
  QTest::qWait(14000);
  window.parts().recording.stopRecording();
  window.parts().chart.chartWindow()->resize(1000, 760);
  QTest::qWait(300);
  window.parts().chart.chartWindow()->grab().save(out + QStringLiteral("/chart.png"));
  window.parts().chart.chartWindow()->resize(640, 700);  // the coach's table scrolls, its rows whole
  QTest::qWait(1300);
  window.parts().chart.chartWindow()->grab().save(out + QStringLiteral("/chart-narrow.png"));
}

// Two changes not yet sent, one in the highlighted (red) region: their frames and the status line.
void grabUnsent(dravo::Form2& window, const QString& out) {
  window.controls().PageControl1->setCurrentIndex(0);
  window.controls().settings.spinEdits[3]->setValue(window.controls().settings.spinEdits[3]->value() - 5);
  window.controls().settings.editBoxes[1]->setText(QStringLiteral("15"));
  QTest::qWait(300);
  window.grab().save(out + QStringLiteral("/page1-unsent.png"));
}

// The vehicle at the bench: chosen, a change sent, its history, the vehicles and the workshop.
void grabHistory(dravo::Form2& window, const QString& out) {
  const auto store = dravo::HistoryStore::open(dravo::defaultHistory("data")).store;
  if (!store) return;
  if (!store->vehicle("1AB 2345")) {
    dravo::Vehicle car;
    car.plate = "1AB 2345", car.vin = "TMBJJ11U042345678", car.make = "Škoda", car.model = "Octavia";
    car.year = 2004, car.customer = "Jan Novák", car.phone = "+420 601 234 567";
    store->addVehicle(car);
  }
  window.parts().history.choose(*store->vehicle("1AB 2345"));
  window.parts().settingsPage.Button1Click();  // the unsent changes of page1-unsent go out
  QTest::qWait(2000);
  window.parts().history.HistoryClick();
  QTest::qWait(300);
  window.parts().history.historyWindow()->grab().save(out + QStringLiteral("/history.png"));
  window.parts().history.VehicleClick();
  QTest::qWait(300);
  window.parts().history.vehicleDialog()->grab().save(out + QStringLiteral("/vehicles.png"));
  dravo::testing::FakePrompter none;
  dravo::WorkshopDialog workshop(dravo::WindowOptions{}, none, &window);
  workshop.show();
  QTest::qWait(200);
  workshop.grab().save(out + QStringLiteral("/workshop.png"));
  window.parts().report->writeServiceReport(
      (out + QStringLiteral("/service-report-vehicle.pdf")).toStdString());
  window.controls().PageControl1->setCurrentIndex(0);
  QTest::qWait(200);
  window.grab().save(out + QStringLiteral("/page1-vehicle.png"));
}

// A few saved vehicles in the file list.
void saveDemoFiles() {
  QDir().mkpath(QStringLiteral("data"));
  dravo::RegisterBlock demo;
  for (const char* name : {"data/octavia-1.6-2004.cfg", "data/golf-2.0-2008.cfg", "data/felicia-1.3.cfg"})
    if (!QFile::exists(QString::fromLatin1(name))) dravo::saveConfigFile(name, demo.bytes());
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: dravo-screenshots DIR [source|cs|pl|en]\n");
    return 2;
  }
  dravo::installLanguage(
      app, dravo::parseLanguage(argc > 2 ? argv[2] : "source").value_or(dravo::Language::Source));
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  dravo::sim::PtyServer unit({}, {.lineSpeed = true});
  dravo::WindowOptions options;
  options.workingDirectory = QDir::currentPath().toStdString();
  options.portOverride = unit.openPseudoTerminal();
  options.environment.chartFactory = dravo::test::makeChartWindow;
  unit.start();
  saveDemoFiles();
  dravo::QtSerialLine port;
  dravo::QtPrompter prompter;
  dravo::Form2 window(options, port, prompter);
  prompter.setOwner(&window);
  window.show();
  QTest::qWait(600);                           // the pages after the first are built meanwhile
  window.parts().settingsPage.Button2Click();  // the unit's registers on the settings page
  QTest::qWait(1500);
  window.parts().diagnostics->Button28Click();
  QTest::qWait(800);
  grabPages(window, out);
  grabImages(window, out);
  grabChart(window, out);
  grabUnsent(window, out);
  grabHistory(window, out);
  window.parts().openMessageLog();
  QTest::qWait(200);
  window.parts().messageLogWindow->grab().save(out + QStringLiteral("/messages.png"));
  unit.stop();  // no close(): the changes sent above would ask whether to quit without EEPROM
  return 0;
}
