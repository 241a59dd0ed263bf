// The chart's feed and its coach, as the bench's model has them: the recent past, the
// thresholds of the unit the readout follows, and what the drive says.
#pragma once

#include "window/chart_host.h"
#include "window/parts/bench_model.h"

namespace dravo {

class BenchChart : public ChartFeed, public ChartCoach {
 public:
  explicit BenchChart(BenchModel& model) : m_(model) {}
  const ChartHistory& chartHistory() const override { return m_.chartHistory; }
  ChartThresholds chartThresholds() const override;
  std::unique_ptr<QSettings> userSettings() const override { return m_.options.userSettings(); }
  void PortChoiceClick() override { emit m_.portChoiceAsked(); }
  CoachReport driveCoach() const override;
  void CoachApplyClick(int registerNumber, int value) override;

 private:
  BenchModel& m_;
};

}  // namespace dravo
