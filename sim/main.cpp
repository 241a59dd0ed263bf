// dravo-sim: a simulated control unit on a pseudo-terminal. The first line of its output is
// the device path to give to dravo --port.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sim/pty_server.h"

namespace {
volatile std::sig_atomic_t stopRequested = 0;
void onSignal(int) { stopRequested = 1; }

const char* kUsage =
    "Usage: dravo-sim [options]\n"
    "A simulated LPG lambda-control unit. Opens a pseudo-terminal and prints its device path\n"
    "as the first line, then serves until stopped (Ctrl+C).\n"
    "\n"
    "  --device PATH     serve an existing serial device instead of a pseudo-terminal\n"
    "  --eeprom FILE     keep the unit's EEPROM in FILE (34 bytes, as a .cfg file)\n"
    "  --line-speed      pace bytes at 9600 baud, as on a real line\n"
    "  --reply-delay MS  wait MS milliseconds before each answer\n"
    "  --drop P          leave out an answer with probability P (0..1)\n"
    "  --short P         cut the last byte off an answer with probability P\n"
    "  --corrupt P       damage an answer's first or last byte with probability P\n"
    "  --seed N          seed of the faults above (default 1)\n"
    "  --help            show this text\n";

bool parseProbability(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end && *end == '\0' && out >= 0 && out <= 1;
}
}  // namespace

int main(int argc, char** argv) {
  dravo::sim::Faults faults;
  dravo::sim::LineOptions line;
  std::string device, eeprom;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "dravo-sim: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    bool ok = true;
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--device")
      device = value();
    else if (a == "--eeprom")
      eeprom = value();
    else if (a == "--line-speed")
      line.lineSpeed = true;
    else if (a == "--reply-delay") {
      char* end = nullptr;
      const char* v = value();
      const long ms = std::strtol(v, &end, 10);
      ok = *end == '\0' && ms >= 0 && ms <= 60000;
      line.replyDelayMs = static_cast<int>(ms);
    } else if (a == "--drop")
      ok = parseProbability(value(), faults.drop);
    else if (a == "--short")
      ok = parseProbability(value(), faults.shortFrame);
    else if (a == "--corrupt")
      ok = parseProbability(value(), faults.corrupt);
    else if (a == "--seed") {
      char* end = nullptr;
      faults.seed = static_cast<std::uint32_t>(std::strtoul(value(), &end, 10));
      ok = *end == '\0';
    } else {
      std::fprintf(stderr, "dravo-sim: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
    if (!ok) {
      std::fprintf(stderr, "dravo-sim: bad value for %s\n", a.c_str());
      return 2;
    }
  }

  dravo::sim::PtyServer server(faults, line, eeprom);
  std::string error;
  if (device.empty()) {
    if (server.openPseudoTerminal(&error).empty()) {
      std::fprintf(stderr, "dravo-sim: cannot open a pseudo-terminal: %s\n", error.c_str());
      return 1;
    }
  } else if (!server.openDevice(device, &error)) {
    std::fprintf(stderr, "dravo-sim: cannot open %s: %s\n", device.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s\n", server.devicePath().c_str());
  std::fflush(stdout);

  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  server.start();
  while (!stopRequested) ::pause();
  server.stop();
  return 0;
}
