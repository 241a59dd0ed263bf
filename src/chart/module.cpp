// The module's one entry, looked up by name when the chart window is first opened.
#include "chart/chart_window.h"

extern "C" Q_DECL_EXPORT QWidget* dravoMakeChartWindow(const dravo::ChartHost& host, QWidget* parent) {
  return new dravo::ChartWindow(host, parent);
}
