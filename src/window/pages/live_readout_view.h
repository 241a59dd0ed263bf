// The live readings in the settings page's "Aktualní" box: texts, gauges, threshold markers and
// the load region's box, judged against the image the readout follows (the screen's, or a
// recording's while it plays).
#pragma once

#include <QObject>
#include <optional>

#include "core/live/live_readout.h"
#include "core/unit/screen_image.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class LiveReadoutView : public QObject {
 public:
  LiveReadoutView(const ReadoutControls& controls, BenchModel& model);

  void ShowLiveValues(const LiveFrame& frame);
  void PlaceThresholdMarkers();
  void HighlightLoadRegion();
  void imageChanged();  // markers and region again: the thresholds or limits may have changed
  void setStale(bool stale);

  const LiveReadings& live() const { return live_; }  // the last frame shown
  LoadRegion region() const;                          // the region the last frame lies in
  std::optional<LoadRegion> highlighted() const { return highlighted_; }

 private:
  const ReadoutControls& c_;
  const ScreenImage& image_;
  LiveReadings live_;
  std::optional<LoadRegion> highlighted_;  // the red box, kept as a value
};

// GAUGE filled to READING, coloured against THRESHOLD.
void showReadingOn(int reading, int threshold, BarGauge* gauge);
// A marker moved along its gauge.
inline void moveLeft(QWidget* marker, int left) { marker->move(left, marker->y()); }

}  // namespace dravo
