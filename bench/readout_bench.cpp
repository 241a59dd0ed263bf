// CPU time per live frame shown in the real window (offscreen), painting included:
// the frame is read, shown, and the window repainted before the next.
//   readout_bench [FRAMES]   (default 5000)
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/fake_prompter.h"
#include "support/fakes.h"
#include "support/folders.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace {
double threadCpuSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}
}  // namespace

// Thresholds that put the sweep through every load region.
void setThresholds(dravo::RegisterBlock& image) {
  image[dravo::reg::TPSVol] = 60;
  image[dravo::reg::TPSMaly] = 120;
  image[dravo::reg::TPSVelky] = 190;
  image[dravo::reg::HraNapLambda] = 25;
}

// An engine that sweeps through the load regions, a probe that swings; each frame repainted.
void showFrames(dravo::Form2& window, dravo::testing::FakePort& port, int frames) {
  for (int i = 0; i < frames; ++i) {
    const auto tps = static_cast<std::uint8_t>((i * 3) % 256);
    const auto lambda = static_cast<std::uint8_t>((i * 7) % 70);
    const auto position = static_cast<std::uint8_t>((i * 5) % 256);
    window.parts().link.ObeznikTimer();
    port.written.clear();
    port.feed({0x02, tps, lambda, position, 0, 0x03});
    window.parts().link.CP1RxChar();
    qApp->processEvents();  // the repaint
  }
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
  const std::string dir = dravo::testing::freshFolder("dravo-readout-bench");
  std::ofstream(dir + "/MORVIN.INI") << "[Komunikace]\nObeznik=0\n";
  dravo::testing::FakePort port;
  dravo::testing::FakePrompter prompter;
  dravo::WindowOptions options;
  options.workingDirectory = dir;
  dravo::Form2 window(options, port, prompter);
  window.show();
  setThresholds(window.parts().image.block());
  app.processEvents();

  const double cpu0 = threadCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  showFrames(window, port, frames);
  const double cpu = threadCpuSeconds() - cpu0;
  const double seconds = static_cast<double>(wall.elapsed()) / 1000;
  const double perFrameMs = cpu / frames * 1000;
  std::printf("frames shown            %d\n", frames);
  std::printf("CPU per frame           %.3f ms (target: under 1 ms)\n", perFrameMs);
  std::printf("frames a second         %.0f at full load (target: at least 200)\n", frames / seconds);
  std::printf("at the 250 ms poll      %.3f %% of a core (target: under 0.5 %%)\n", perFrameMs / 250 * 100);
  std::filesystem::remove_all(dir);
  return 0;
}
