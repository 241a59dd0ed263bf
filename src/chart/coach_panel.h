// "Vyhodnocení jízdy" beside the chart: a row per load region with the drive's figures and a
// colour for the verdict, the guided drive (what each region still needs, CoachGuide; a judged
// region's caption in bold), what the drive says beyond them, and each proposal with "Použít",
// which puts it into the screen's image as an unsent change. Worked out once a second from
// the drive the window follows, live or played back.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "window/chart_host.h"

namespace dravo {

class CoachPanel : public QGroupBox {
 public:
  static constexpr int RefreshMs = 1000;
  CoachPanel(const ChartHost& host, QWidget* parent);
  void refresh();  // also on its timer, while shown

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showRegions(const CoachReport& report);
  void fitRegionsHeight();
  void showProposals(const CoachReport& report);
  void showGuide(const CoachReport& report);

  ChartHost host_;
  QTableWidget* regions_ = nullptr;
  QLabel* guide_ = nullptr;
  QLabel* findings_ = nullptr;
  QWidget* proposals_ = nullptr;
  QVBoxLayout* proposalRows_ = nullptr;
  std::vector<CoachSuggestion> shown_;
  QTimer timer_;
};

}  // namespace dravo
