// The chart window made directly, where the program loads it from its module.
#pragma once

#include "chart/chart_window.h"

namespace dravo::test {
inline QWidget* makeChartWindow(const ChartHost& host, QWidget* parent) {
  return new ChartWindow(host, parent);
}
}  // namespace dravo::test
