// The "odczyt " page: the readings large and in volts, against the thresholds, and the
// position's limits in the region the engine is in. Built with its page: it shows at once the
// frame the model holds.
#pragma once

#include <QObject>
#include <optional>

#include "core/live/live_readout.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class ReadoutPage : public QObject {
 public:
  ReadoutPage(const ReadoutPageControls& controls, BenchModel& model);

  void showLiveValues(const LiveFrame& frame);
  void placeMarkers();  // the thresholds, and the limits of the region the engine is in

 private:
  void placePositionMarkers(LoadRegion region);
  void setStale(bool stale);

  const ReadoutPageControls& c_;
  const ScreenImage& image_;
  LiveReadings live_;
  std::optional<LoadRegion> marked_;  // the region whose limits the markers show
};

}  // namespace dravo
