// A timer with the enabling rules the program relies on: enabling a stopped timer starts a
// full interval, enabling a running one changes nothing, an interval of 0 never fires.
#pragma once

#include <QTimer>
#include <functional>

#include "core/link/serial_line.h"

namespace dravo {

class QtTimer : public Timer {
 public:
  explicit QtTimer(int intervalMs, std::function<void()> onTick = {}) : interval_(intervalMs) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (tick_) tick_();
    });
    tick_ = std::move(onTick);
  }
  void onTick(std::function<void()> tick) { tick_ = std::move(tick); }
  void setInterval(int ms) override {
    interval_ = ms;
    if (enabled_) {
      timer_.stop();
      if (interval_ > 0) timer_.start(interval_);
    }
  }
  int interval() const { return interval_; }

  void enable() override {
    if (enabled_) return;
    enabled_ = true;
    if (interval_ > 0) timer_.start(interval_);
  }
  void disable() override {
    enabled_ = false;
    timer_.stop();
  }
  bool enabled() const override { return enabled_; }

 private:
  QTimer timer_;
  int interval_;
  bool enabled_ = false;
  std::function<void()> tick_;
};

}  // namespace dravo
