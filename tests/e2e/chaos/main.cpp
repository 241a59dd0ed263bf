// bench_chaos: the window and the link against several simulated cars on one line, with a
// seeded schedule of the technician's actions and of what happens to the cable; the wire and
// the screen judged by rules 1 to 4 (wire_oracle.h, edit_watch.h). Exits 1 on any violation.
//
//   bench_chaos --seconds 30 --seeds 1,2,3,4 [--explain] [--wire]
//   bench_chaos --seconds 60 --seed 7 --count 10     (seeds 7 to 16)
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/chaos/bench_units.h"
#include "e2e/chaos/chaos_run.h"
#include "support/folders.h"

namespace {

using dravo::chaos::RunResult;

struct Options {
  int seconds = 30;
  std::vector<std::uint32_t> seeds;
  dravo::chaos::RunAsks asks;
};

bool parse(int argc, char** argv, Options& o) {
  std::uint32_t first = 1;
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--explain" || a == "--wire") {
      (a == "--wire" ? o.asks.wholeWire : o.asks.explain) = true;
      continue;
    }
    if (!value) return false;
    ++i;
    if (a == "--seconds")
      o.seconds = std::atoi(value);
    else if (a == "--seed")
      first = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10)), count = std::max(count, 1);
    else if (a == "--count")
      count = std::atoi(value);
    else if (a == "--seeds") {
      std::stringstream list(value);
      for (std::string s; std::getline(list, s, ',');)
        o.seeds.push_back(static_cast<std::uint32_t>(std::stoul(s)));
    } else
      return false;
  }
  for (int k = 0; k < count; ++k) o.seeds.push_back(first + static_cast<std::uint32_t>(k));
  if (o.seeds.empty()) o.seeds.push_back(first);
  return o.seconds > 0;
}

void print(const RunResult& r) {
  const auto& n = r.counts;
  std::printf(
      "seed %u: poll %d ms, answers %d ms late: %d actions, %d questions, %d line events, %d swaps, "
      "%d silences, %d frames to nobody, %d writes, %d register blocks overwritten, %d unjudged, "
      "%d edits lost with a word, %d playbacks, %zu violations\n",
      r.seed, r.pollMs, r.latencyMs, n.actions, n.questions, n.lineEvents, n.swaps, n.silences,
      n.framesToNobody, n.writes, n.ramChanges, n.unjudged, n.editsLostWithWord, n.playbacks,
      r.violations.size());
  for (const std::string& u : r.unjudged) std::printf("  unjudged, seed %u at %s\n", r.seed, u.c_str());
  if (!r.problem.empty()) std::printf("seed %u: %s\n", r.seed, r.problem.c_str());
  for (std::size_t i = 0; i < r.violations.size(); ++i) {
    const auto& v = r.violations[i];
    std::printf("  VIOLATION seed %u at %.3f s: rule %d: %s\n", r.seed, static_cast<double>(v.atUs) / 1e6,
                v.rule, v.what.c_str());
    if (i < r.explained.size()) std::printf("%s", r.explained[i].c_str());
  }
  if (!r.wire.empty()) std::printf("seed %u, the whole wire:\n%s", r.seed, r.wire.c_str());
  std::fflush(stdout);
}

}  // namespace

// Qt's runtime, configuration and cache folders in a folder of the program's own, removed at
// the end: the machine's /tmp and the user's home are left as they were.
class OwnFolders {
 public:
  OwnFolders() : folder_(dravo::testing::freshFolder("dravo-chaos-home")) {
    for (const char* name : {"XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
      qputenv(name, QByteArray::fromStdString(folder_));
  }
  ~OwnFolders() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_;
};

int run(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    std::fprintf(
        stderr,
        "usage: bench_chaos [--seconds N] [--seed S [--count K] | --seeds S1,S2,..] [--explain] [--wire]\n");
    return 2;
  }
  std::printf("the bench's cars: %s\n", dravo::chaos::BenchUnitNames);
  int violations = 0, byRule[5] = {};
  bool failed = false;
  for (std::uint32_t seed : o.seeds) {
    const RunResult r = dravo::chaos::runChaos(seed, o.seconds, o.asks);
    print(r);
    failed |= r.setupFailed;
    violations += static_cast<int>(r.violations.size());
    for (const auto& v : r.violations) ++byRule[v.rule];
  }
  std::printf("%zu seeds, %d violations (rule 1: %d, rule 2: %d, rule 3: %d, rule 4: %d)\n", o.seeds.size(),
              violations, byRule[1], byRule[2], byRule[3], byRule[4]);
  return failed ? 2 : violations > 0 ? 1 : 0;
}

int main(int argc, char** argv) {
  OwnFolders folders;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return run(argc, argv);
}
