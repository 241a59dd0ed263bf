// Runs the event loop until a condition holds or the time is up. The limit is generous: the
// tests run in parallel under ASan on a busy machine, and a verdict never rests on it.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace dravo::testing {

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000) {
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done() || clock.elapsed() > timeoutMs) loop.quit();
  });
  check.start(2);
  if (!done()) loop.exec();
  return done();
}

inline void runEventsFor(int ms) {
  waitUntil([] { return false; }, ms);
}

}  // namespace dravo::testing
