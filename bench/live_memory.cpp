// The window's memory over hours of live frames at 100 a second (MORVIN.INI's Obeznik=10), in
// simulated time: the simulated unit answers every poll at once, the window's clock moves 10 ms
// a frame and nothing waits. Prints the heap in use and the resident size at the start, once
// the chart's ten minutes are full, and after each simulated hour; from the second line on
// they should stay flat.
//   live_memory [HOURS]   (default 3)
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "sim/sim_unit.h"
#include "support/fake_prompter.h"
#include "support/fakes.h"
#include "support/folders.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace {

constexpr int FrameMs = 10;
constexpr std::int64_t MsPerHour = 3600 * 1000;

double heapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double residentMb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The window over a fake port, the simulated unit answering whatever the link writes.
struct Bench {
  dravo::testing::FakePort port;
  dravo::testing::FakePrompter prompter;
  dravo::sim::SimulatedUnit unit;
  std::int64_t now = 0;
  std::unique_ptr<dravo::Form2> window;

  explicit Bench(const std::string& dir) {
    dravo::WindowOptions options;
    options.workingDirectory = dir;
    options.environment.clock = [this] { return now; };
    options.environment.userSettingsFile = dir + "/user-settings.ini";
    options.environment.listPorts = [] { return std::vector<dravo::PortIdentity>{}; };
    window = std::make_unique<dravo::Form2>(options, port, prompter);
    window->show();
    // The engine keeps polling every 10 ms; the poll's real timer is left to the loop below.
    window->parts().link.timer("Obeznik").setInterval(0);
    QCoreApplication::processEvents();
    answer();
  }

  // What the link wrote is answered, and what that makes it write, until it waits.
  void answer() {
    dravo::QtLink& link = window->parts().link;
    for (int turns = 0; turns < 8; ++turns) {
      if (link.timer("Zpozdeni").enabled()) link.ZpozdeniTimer();
      if (link.timer("ZpozServis").enabled()) link.ZpozServisTimer();
      const std::vector<std::uint8_t> asked = port.takeWritten();
      if (asked.empty()) return;
      port.feed(unit.receive(asked));
      link.CP1RxChar();
    }
  }

  // One poll and its answer, the window's clock a frame on; the status line four times a
  // second and a repaint ten times a second, as their timers would.
  void frame() {
    now += FrameMs;
    unit.advance(FrameMs);
    window->parts().link.ObeznikTimer();
    answer();
    if (now % 250 == 0) window->parts().statusLine.refreshConnectionStatus();
    if (now % 100 == 0) QCoreApplication::processEvents();
  }

  void feed(std::int64_t untilMs) {
    while (now < untilMs) frame();
  }
};

void report(const char* when, double fedHours, double heap, double resident) {
  std::printf("%-22s %6.2f h fed   heap %7.2f MB   resident %7.2f MB\n", when, fedHours, heap, resident);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int hours = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string dir = dravo::testing::freshFolder("dravo-live-memory");
  std::ofstream(dir + "/MORVIN.INI") << "[Komunikace]\nObeznik=10\n";
  QElapsedTimer wall;
  wall.start();
  {
    Bench bench(dir);
    report("started", 0, heapMb(), residentMb());
    bench.feed(dravo::ChartHistory::KeepMs);
    const double fullHeap = heapMb(), fullResident = residentMb();
    report("chart's window full", static_cast<double>(bench.now) / MsPerHour, fullHeap, fullResident);
    double heap = fullHeap;
    for (int h = 1; h <= hours; ++h) {
      bench.feed(h * MsPerHour);
      heap = heapMb();
      report("after an hour more", static_cast<double>(bench.now) / MsPerHour, heap, residentMb());
    }
    const double fedAfterFull = static_cast<double>(bench.now - dravo::ChartHistory::KeepMs) / MsPerHour;
    std::printf("heap growth after the chart's window was full: %.3f MB an hour (target: 0)\n",
                (heap - fullHeap) / fedAfterFull);
    const auto& shown = bench.prompter;
    std::printf("frames fed %lld in %.1f s; boxes %zu; chart samples %zu; log entries %zu\n",
                static_cast<long long>(bench.now / FrameMs), static_cast<double>(wall.elapsed()) / 1000,
                shown.messages.size() + shown.errors.size() + shown.questions.size(),
                bench.window->parts().model.chartHistory.size(),
                bench.window->parts().messages.entries().size());
  }
  std::filesystem::remove_all(dir);
  return 0;
}
