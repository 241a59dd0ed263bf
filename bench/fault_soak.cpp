// The link under faults: the real serial adapter polls the simulated unit, paced at 9600
// baud, that drops, cuts short and damages 10 % of its answers each (a damaged answer has one
// bit flipped in any of its bytes, values included), while the technician's requests come
// every second. Prints live frames shown and refused, polls not answered, live frames shown
// with a wrong value (the protocol has no checksum for them: a rate, as it is), register and
// diagnostic blocks taken with a wrong value (two agreeing reads: must stay 0), live frames
// held back and dropped as ones the unit cannot have sent, times polling stopped, and the
// longest stall. Exits 1 if a wrong block was taken or polling stopped.
//   fault_soak [EXCHANGES]   (default 10000)
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <set>

#include "sim/pty_server.h"
#include "support/qt_link.h"
#include "support/stall_meter.h"

namespace {

using Frame = std::vector<std::uint8_t>;

// What the unit meant to send, as the simulator's thread gives it: the live frames in order,
// and every block.
struct SentFrames {
  std::mutex mutex;
  std::deque<Frame> frames;
  std::set<Frame> blocks;
  void add(const Frame& f) {
    std::lock_guard lock(mutex);
    if (f.size() == dravo::LiveFrameLength) frames.push_back(f);
    if (f.size() == dravo::BlockLength) blocks.insert(f);
  }
  bool wasSent(const Frame& block) {
    std::lock_guard lock(mutex);
    return blocks.count(block) > 0;
  }
  // Whether SHOWN is the next frame sent, or one after it; the ones before are passed over.
  // A frame never sent passes nothing over: the frames after it are still judged.
  bool take(const Frame& shown) {
    std::lock_guard lock(mutex);
    const auto found = std::find(frames.begin(), frames.end(), shown);
    if (found == frames.end()) return false;
    frames.erase(frames.begin(), found + 1);
    return true;
  }
};

struct Tally {
  long wrong = 0, wrongBlocks = 0, stops = 0, requests = 0;
  std::uint64_t lastPolls = 0;
  int quietChecks = 0;
};

void report(const dravo::testing::PtyLink& link, const Tally& t, const dravo::testing::StallMeter& stall) {
  const long polls = static_cast<long>(link.engine.pollsSent()),
             shown = static_cast<long>(link.listener.live.size());
  std::printf("exchanges           %ld (%ld polls, %ld requests), 10 %% dropped, short, damaged each\n",
              polls + t.requests, polls, t.requests);
  std::printf("live frames shown   %ld\n", shown);
  std::printf("live frames refused %llu (arrived, failed the length or marker check)\n",
              static_cast<unsigned long long>(link.engine.liveFramesRefused()));
  std::printf("polls not answered  %llu (the live poll's time-out now %d ms)\n",
              static_cast<unsigned long long>(link.engine.pollsNotAnswered()), link.engine.liveTimeoutMs());
  std::printf(
      "live frames held    %llu (a value the unit cannot have sent: shown one poll later if the\n"
      "                    next frame confirms it), dropped %llu (the next frame denied it)\n",
      static_cast<unsigned long long>(link.engine.liveFramesHeld()),
      static_cast<unsigned long long>(link.engine.liveFramesDropped()));
  std::printf(
      "live frames shown with a wrong value  %ld (%.2f %% of those shown; no checksum protects them)\n",
      t.wrong, shown > 0 ? 100.0 * static_cast<double>(t.wrong) / static_cast<double>(shown) : 0.0);
  std::printf("blocks taken with a wrong value       %ld (two agreeing reads: must be 0)\n", t.wrongBlocks);
  std::printf("polling stopped     %ld times\n", t.stops);
  std::printf("blocks taken        %zu registers, %zu diagnostics; %zu reads given up\n",
              link.listener.unitReads.size(), link.listener.diagnostics.size(),
              link.listener.readFailures.size());
  std::printf("longest stall       %.1f ms of the event loop\n", stall.longestMs());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const long exchanges = argc > 1 ? std::max(100L, std::atol(argv[1])) : 10000;
  dravo::sim::PtyServer unit({.drop = 0.1, .shortFrame = 0.1, .corrupt = 0.1, .seed = 7},
                             {.lineSpeed = true});
  SentFrames sent;
  unit.withUnit([&](dravo::sim::SimulatedUnit& u) { u.onAnswer([&](const Frame& f) { sent.add(f); }); });
  const std::string device = unit.openPseudoTerminal();
  unit.start();
  dravo::testing::PtyLink link(device, 10);
  Tally t;
  link.listener.onLive = [&](const Frame& f) { t.wrong += sent.take(f) ? 0 : 1; };
  link.listener.onBlock = [&](const Frame& b) { t.wrongBlocks += sent.wasSent(b) ? 0 : 1; };
  QTimer user, watch;
  QObject::connect(&user, &QTimer::timeout, [&] {
    link.engine.readRegisters();
    link.engine.queueRegisterWrite(dravo::singleWriteAddress(dravo::reg::VolDorMax), 120);
    link.engine.readDiagnostics();
    t.requests += 3;
  });
  // Polling has stopped when no poll went out for two seconds while nothing else was asked.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const bool quiet = link.engine.pollsSent() == t.lastPolls && link.engine.idle();
    t.quietChecks = quiet ? t.quietChecks + 1 : 0;
    if (t.quietChecks == 4) ++t.stops;
    t.lastPolls = link.engine.pollsSent();
    if (static_cast<long>(link.engine.pollsSent()) + t.requests >= exchanges) app.quit();
  });
  dravo::testing::StallMeter stall;
  link.obeznik.enable();
  user.start(1000);
  watch.start(500);
  app.exec();
  report(link, t, stall);
  unit.stop();
  return t.wrongBlocks == 0 && t.stops == 0 ? 0 : 1;
}
