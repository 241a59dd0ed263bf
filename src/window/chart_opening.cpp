// The chart window: loaded from its module when first opened, then shown and raised.
#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
// Beside the program in a build folder, or in the library folder of an installed one.
ChartFactory loadChartModule(std::string& why) {
  const QString programDir = QCoreApplication::applicationDirPath();
  for (const QString& path :
       {programDir + QStringLiteral("/libdravo_chart.so"),
        programDir + QStringLiteral("/../" DRAVO_CHART_MODULE_DIR "/libdravo_chart.so")}) {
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

void Form2::ChartClick() {
  if (!chartWindow_) {
    std::string why;
    const ChartFactory make = options_.chartFactory ? options_.chartFactory : loadChartModule(why);
    if (!make) {
      const std::string problem = message(Msg::ChartCannotLoad, {why});
      std::fprintf(stderr, "dravo: %s\n", problem.c_str());  // for whoever installed it, too
      return prompter_->error(QString::fromStdString(problem));
    }
    chartWindow_ = make(*this, this);
  }
  chartWindow_->show();
  chartWindow_->raise();
  chartWindow_->activateWindow();
}

ChartThresholds Form2::chartThresholds() const { return dravo::chartThresholds(RegisterBlock_); }

void Form2::addChartSample(std::int64_t ms, const LiveReadings& r, LoadRegion region) {
  chartHistory_.add(chartSample(ms, r, region));
}

}  // namespace dravo
