/*
 * Opens the chart window on demand and then keeps it. The first ChartClick gets a factory, from
 * the options or else from the chart module, and later ones bring the same window forward.
 */
#include "window/parts/chart_opening.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
// Beside the program in a build folder, or in the library folder of an installed one.
ChartFactory loadChartModule(std::string& why) {
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString& path :
       {programDir + QStringLiteral("/libdravo_chart.so"),
        programDir + QStringLiteral("/../" DRAVO_CHART_MODULE_DIR "/libdravo_chart.so")}) {
    // Destroying a QLibrary does not unload the module, so the returned factory stays valid. If
    // both paths fail, WHY holds the second one's error.
    QLibrary module(path);
    if (!module.load()) {
      why = module.errorString().toStdString();
      continue;
    }
    if (auto make = reinterpret_cast<ChartFactory>(module.resolve(ChartFactorySymbol))) return make;
    why = module.errorString().toStdString();
  }
  return nullptr;
}
}  // namespace

ChartOpening::ChartOpening(BenchModel& model, ChartHost host, QWidget& window)
    : m_(model), host_(host), window_(window) {
  // ChartClick takes no argument: the file name is ignored here and the request only brings up the
  // chart.
  connect(&m_, &BenchModel::recordingPlayAsked, this, &ChartOpening::ChartClick);
}

ChartOpening::~ChartOpening() { delete chartWindow_; }  // while the parts it asks are still whole

void ChartOpening::ChartClick() {
  if (!chartWindow_) {
    std::string why;
    const ChartFactory make =
        m_.options.environment.chartFactory ? m_.options.environment.chartFactory : loadChartModule(why);
    // chartWindow_ stays null after a failure, so the next click tries again.
    if (!make) {
      const std::string problem = message(WindowMsg::ChartCannotLoad, {why});
      std::fprintf(stderr, "dravo: %s\n", problem.c_str());  // for whoever installed it, too
      return m_.prompter.error(QString::fromStdString(problem));
    }
    chartWindow_ = make(host_, &window_);
  }
  chartWindow_->show();
  chartWindow_->raise();
  chartWindow_->activateWindow();
}

// The pointer is kept for the next ChartClick, so the chart window must not delete itself on
// closing.
void ChartOpening::close() {
  if (chartWindow_) chartWindow_->close();
}

}  // namespace dravo
