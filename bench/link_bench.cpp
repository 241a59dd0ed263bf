// Polls the simulated unit through the real serial adapter and prints what the link carries:
// accepted live frames a second, lost frames, and the CPU time the tool spends per frame.
//   link_bench [--interval MS] [--seconds S] [--no-line-speed] [--drop P] [--corrupt P]
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/link/link_engine.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_timer.h"
#include "sim/pty_server.h"
#include "support/recording_listener.h"

namespace {

double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int intervalMs = 10;
  double seconds = 5;
  dravo::sim::Faults faults;
  dravo::sim::LineOptions line{.lineSpeed = true};
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    auto next = [&] { return i + 1 < argc ? argv[++i] : "0"; };
    if (!std::strcmp(a, "--interval"))
      intervalMs = std::atoi(next());
    else if (!std::strcmp(a, "--seconds"))
      seconds = std::atof(next());
    else if (!std::strcmp(a, "--no-line-speed"))
      line.lineSpeed = false;
    else if (!std::strcmp(a, "--drop"))
      faults.drop = std::atof(next());
    else if (!std::strcmp(a, "--corrupt"))
      faults.corrupt = std::atof(next());
    else {
      std::fprintf(
          stderr,
          "usage: link_bench [--interval MS] [--seconds S] [--no-line-speed] [--drop P] [--corrupt P]\n");
      return 2;
    }
  }

  dravo::sim::PtyServer unit(faults, line);
  const std::string device = unit.openPseudoTerminal();
  unit.start();

  dravo::QtSerialLine port;
  if (!port.open(device).ok) return 1;
  dravo::QtTimer obeznik(intervalMs), zpozdeni(50), zpozServis(50);
  dravo::RegisterBlock image;
  dravo::testing::RecordingListener counter;
  counter.onFailure = [](const std::string& reason) {
    std::fprintf(stderr, "link failed: %s\n", reason.c_str());
  };
  dravo::LinkEngine engine(port, {obeznik, zpozdeni, zpozServis}, image, counter);
  long polls = 0;
  obeznik.onTick([&] {
    ++polls;
    engine.ObeznikTimer();
  });
  port.onBytesArrived([&] { engine.CP1RxChar(); });

  const double cpuStart = threadCpuSeconds();
  QElapsedTimer clock;
  clock.start();
  obeznik.enable();
  QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
  app.exec();
  obeznik.disable();
  const double elapsed = static_cast<double>(clock.elapsed()) / 1000;
  const double cpu = threadCpuSeconds() - cpuStart;
  // The last poll may still be on its way.
  const long lost = polls - static_cast<long>(counter.live.size()) > 0
                        ? polls - static_cast<long>(counter.live.size()) - 1
                        : 0;

  std::printf("poll interval      %d ms%s\n", intervalMs, line.lineSpeed ? ", bytes paced at 9600 baud" : "");
  std::printf("run                %.1f s, %ld polls\n", elapsed, polls);
  std::printf("accepted frames    %.1f per second\n",
              static_cast<double>(static_cast<long>(counter.live.size())) / elapsed);
  std::printf("lost frames        %ld\n", lost < 0 ? 0 : lost);
  std::printf("CPU per frame      %.1f us (tool's thread)\n",
              static_cast<long>(counter.live.size())
                  ? cpu / static_cast<double>(static_cast<long>(counter.live.size())) * 1e6
                  : 0.0);
  port.close();
  unit.stop();
  return 0;
}
