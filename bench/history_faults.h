// The history_bench's faults: a PostgreSQL server that hangs while the window's parts use the
// history, and a writer killed with SIGKILL at random moments.
#pragma once

#include <cstdint>
#include <string>

namespace dravo::bench {

// With a server of its own (SCRIPT: the tests' postgres_server.sh) hung for SECONDS: the
// longest time the event loop was held while the vehicles dialog, the history window, the
// match at connection and recording asked it. False: no server could be started.
bool measureHungServer(const std::string& script, const std::string& folder, int seconds);

// ROUNDS writers (this program again, with --write) of 1,000 records each, killed at a random
// moment; the next start's writer writes what each left. Prints the records lost and doubled.
void measureKills(const std::string& self, const std::string& folder, int rounds);

// The killed writer's side: 1,000 notes of ROUND under CAR in the SQLite file in FOLDER, each
// said on standard output once it is handed over.
int writeUntilKilled(const std::string& folder, std::int64_t car, int round);

}  // namespace dravo::bench
