// The link through the real serial adapter against the simulated unit on a pseudo-terminal,
// bytes paced at 9600 baud. Prints, for each poll interval, live frames a second and frames
// lost, also with faults injected; then a run that mixes the technician's requests into polling and prints
// requests answered, answers lost, the longest event-loop stall and live frames a second.
//   link_bench [--seconds S] [--mixed-seconds S] [--intervals 1,5,8,...]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "sim/pty_server.h"
#include "support/qt_link.h"
#include "support/stall_meter.h"
#include "support/wait.h"

namespace {

struct Options {
  double seconds = 5;
  double mixedSeconds = 30;
  std::vector<int> intervals{1, 5, 8, 9, 10, 20, 250};
};

void runFor(double seconds) {
  QTimer::singleShot(static_cast<int>(seconds * 1000), qApp, &QCoreApplication::quit);
  qApp->exec();
}

void pollingRun(int intervalMs, double seconds, dravo::sim::Faults faults = {}) {
  dravo::sim::PtyServer unit(faults, {.lineSpeed = true});
  const std::string device = unit.openPseudoTerminal();
  unit.start();
  dravo::testing::PtyLink link(device, intervalMs);
  link.obeznik.enable();
  QElapsedTimer clock;
  clock.start();
  runFor(seconds);
  link.obeznik.disable();
  const double elapsed = static_cast<double>(clock.elapsed()) / 1000;
  const long frames = static_cast<long>(link.listener.live.size());
  const long sent = static_cast<long>(link.engine.pollsSent());
  const long pending = (link.engine.idle() ? 0 : 1) + (link.engine.holdingLiveFrame() ? 1 : 0);
  const long lost = std::max(0L, sent - frames - pending);
  std::printf("%6d ms %12.1f %12ld %10ld   (live time-out %d ms, %llu held, %llu of them dropped)\n",
              intervalMs, static_cast<double>(frames) / elapsed, lost, sent, link.engine.liveTimeoutMs(),
              static_cast<unsigned long long>(link.engine.liveFramesHeld()),
              static_cast<unsigned long long>(link.engine.liveFramesDropped()));
  unit.stop();
}

// Every second: a register read, a write of one register and a diagnostics read.
void mixedRun(double seconds) {
  dravo::sim::PtyServer unit({}, {.lineSpeed = true, .replyDelayMs = 20});
  const std::string device = unit.openPseudoTerminal();
  unit.start();
  dravo::testing::PtyLink link(device, 10);
  int asked = 0;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    link.engine.readRegisters();
    link.engine.queueRegisterWrite(dravo::singleWriteAddress(dravo::reg::VolDorMax), 100 + asked % 50);
    link.engine.readDiagnostics();
    asked += 3;
  });
  link.obeznik.enable();
  user.start(1000);
  dravo::testing::StallMeter stall;
  QElapsedTimer clock;
  clock.start();
  runFor(seconds);
  user.stop();
  QTimer::singleShot(0, [] {});
  dravo::testing::waitUntil([&] { return link.engine.idle(); }, 5000);
  const auto& l = link.listener;
  const long answered = l.readsOf(dravo::BlockPurpose::Asked) +
                        static_cast<long>(l.diagnostics.size() + l.verifications.size());
  std::printf("requests asked      %d (read, write, diagnostics each second, --reply-delay 20)\n", asked);
  std::printf("requests answered   %ld (the write's answer is its read-back)\n", answered);
  std::printf("answers lost        %ld (each request not answered, once)\n", asked - answered);
  std::printf("longest stall       %.1f ms of the event loop\n", stall.longestMs());
  std::printf("live frames         %.1f a second\n",
              static_cast<double>(l.live.size()) / (static_cast<double>(clock.elapsed()) / 1000));
  unit.stop();
}

// What taking a block costs: "Načíst z ŘJ" to the block on screen, two agreeing reads, timed
// with polling off, against a unit that answers 20 ms late.
void blockReadRun() {
  dravo::sim::PtyServer unit({}, {.lineSpeed = true, .replyDelayMs = 20});
  const std::string device = unit.openPseudoTerminal();
  unit.start();
  dravo::testing::PtyLink link(device, 0);
  constexpr int reads = 20;
  QElapsedTimer clock;
  clock.start();
  for (int i = 1; i <= reads; ++i) {
    link.engine.readRegisters();
    dravo::testing::waitUntil([&] { return link.listener.blocks == i; }, 5000);
  }
  std::printf(
      "register read       %.1f ms from the click to the block shown (two agreeing reads, "
      "--reply-delay 20, average of %d)\n",
      static_cast<double>(clock.elapsed()) / reads, reads);
  unit.stop();
}

// What the check before a change costs: a "zapisz" clicked to its frame on the wire (its 50 ms,
// then the unit's diagnostic block and register block read and judged), timed with polling off
// against a unit that answers 20 ms late.
void checkRun() {
  dravo::sim::PtyServer unit({}, {.lineSpeed = true, .replyDelayMs = 20});
  const std::string device = unit.openPseudoTerminal();
  unit.start();
  dravo::testing::PtyLink link(device, 0);
  constexpr int writes = 20;
  double total = 0;
  for (int i = 0; i < writes; ++i) {
    const std::size_t before = link.listener.changes.size();
    QElapsedTimer clock;
    clock.start();
    link.engine.queueRegisterWrite(dravo::singleWriteAddress(dravo::reg::VolDorMax), 100 + i);
    dravo::testing::waitUntil([&] { return link.listener.changes.size() > before; }, 5000);
    total += static_cast<double>(clock.elapsed());
    dravo::testing::waitUntil([&] { return link.engine.idle(); }, 5000);
  }
  std::printf(
      "check before a write %.1f ms from the click to the write going out (--reply-delay 20, average of "
      "%d)\n",
      total / writes, writes);
  unit.stop();
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const char* v = i + 1 < argc ? argv[i + 1] : "";
    if (!std::strcmp(a, "--seconds"))
      o.seconds = std::atof(v), ++i;
    else if (!std::strcmp(a, "--mixed-seconds"))
      o.mixedSeconds = std::atof(v), ++i;
    else if (!std::strcmp(a, "--intervals")) {
      o.intervals.clear();
      for (const char* p = v; *p; p = std::strchr(p, ',') ? std::strchr(p, ',') + 1 : "")
        o.intervals.push_back(std::atoi(p));
      ++i;
    } else {
      std::fprintf(stderr, "usage: link_bench [--seconds S] [--mixed-seconds S] [--intervals 1,5,...]\n");
      std::exit(2);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const Options o = parse(argc, argv);
  std::printf("poll interval  frames/s  frames lost  polls sent   (%.0f s each, 9600 baud)\n", o.seconds);
  for (int ms : o.intervals) pollingRun(ms, o.seconds);
  std::printf("with faults: 10 %% of the answers dropped, cut short and damaged each\n");
  for (int ms : {10, 250})
    pollingRun(ms, o.seconds, {.drop = 0.1, .shortFrame = 0.1, .corrupt = 0.1, .seed = 3});
  if (o.mixedSeconds > 0) mixedRun(o.mixedSeconds);
  blockReadRun();
  checkRun();
  return 0;
}
