// One seed's run: four simulated cars on the bench's line, the real window over the real
// serial line, the seed's schedule played for the time given, then everything stopped and
// the wire and the screen's edits judged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/chaos/wire_oracle.h"

namespace dravo::chaos {

struct RunCounts {
  int actions = 0;     // the technician's
  int lineEvents = 0;  // swaps, silences, replugs, other programs' changes, noise, as scheduled
  int swaps = 0;       // another unit behind the line, as the wire shows
  int silences = 0;    // nobody behind the line for a while (unplugged included)
  int framesToNobody = 0;
  int writes = 0;      // write operations a unit took
  int ramChanges = 0;  // register blocks overwritten
  int unjudged = 0;
  int questions = 0;
  int playbacks = 0;  // recordings played back in the chart window
  int editsLostWithWord = 0;
};

struct RunResult {
  std::uint32_t seed = 0;
  int pollMs = 0, latencyMs = 0;
  RunCounts counts;
  std::vector<Violation> violations;
  std::vector<std::string> explained;  // the wire around each violation, when asked for
  std::string wire;                    // the whole wire, when asked for
  std::vector<std::string> unjudged;   // what was not judged and why, when explained
  std::string problem;                 // the run could not be made or did not end cleanly
  bool setupFailed = false;
};

struct RunAsks {
  bool explain = false;  // the wire around each violation
  bool wholeWire = false;
};

RunResult runChaos(std::uint32_t seed, int seconds, RunAsks asks);

}  // namespace dravo::chaos
