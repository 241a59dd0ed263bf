// The longest time the event loop went without turning, seen by a 2 ms timer's late ticks.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace dravo::testing {

class StallMeter {
 public:
  StallMeter() {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      if (last_ > 0) longestNs_ = std::max(longestNs_, now - last_ - 2'000'000);
      last_ = now;
    });
    clock_.start();
    timer_.start(2);
  }
  double longestMs() const { return static_cast<double>(longestNs_) / 1e6; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 last_ = 0, longestNs_ = 0;
};

}  // namespace dravo::testing
