// dravo-sim: a simulated control unit on a pseudo-terminal. The first line of its output is
// the device path to give to dravo --port.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/configfiles/config_file.h"
#include "sim/pty_server.h"

namespace {
// The handlers do no more than touch these two, since little else may be done inside a signal
// handler; the loop in serve() acts on them later.
volatile std::sig_atomic_t stopRequested = 0;
// A count and not a flag: serve() keeps its own count of the toggles it has applied, so two
// signals counted within one round switch the mute twice and leave it as it was.
volatile std::sig_atomic_t muteToggles = 0;
void onSignal(int) { stopRequested = 1; }
void onMuteSignal(int) { muteToggles = muteToggles + 1; }

const char* kUsage =
    "Usage: dravo-sim [options]\n"
    "A simulated LPG lambda-control unit. Opens a pseudo-terminal and prints its device path\n"
    "as the first line, then serves until stopped (Ctrl+C).\n"
    "\n"
    "  --device PATH           serve an existing serial device instead of a pseudo-terminal\n"
    "  --eeprom FILE           keep the unit's EEPROM in FILE (34 bytes, as a .cfg file)\n"
    "  --line-speed            pace bytes at 9600 baud, as on a real line\n"
    "  --reply-delay MS        wait MS milliseconds before each answer\n"
    "  --reply-delay-for K=MS  wait MS before answers of kind K (live, registers, diagnostics)\n"
    "  --drop P                leave out an answer with probability P (0..1)\n"
    "  --short P               cut the last byte off an answer with probability P\n"
    "  --corrupt P             flip one bit of any byte of an answer with probability P\n"
    "  --seed N                seed of the faults above (default 1)\n"
    "  --mute-blocks           answer no register or diagnostic block request\n"
    "  --damage-blocks N       change one register in each of the first N blocks read\n"
    "  --busy-after-reset MS   answer nothing for MS after a factory reset or EEPROM to RAM\n"
    "  --noisy-blocks P        flip one bit of a register or diagnostic block with probability P\n"
    "  --mute                  answer nothing at all (a unit with its ignition off)\n"
    "  --link PATH             serve through a symbolic link at PATH, as udev names an adapter\n"
    "  --help                  show this text\n"
    "\n"
    "At run time, SIGUSR1 switches --mute on and off, and so do the lines 'mute' and 'unmute'\n"
    "on standard input; 'vanish' pulls the device away (its link too) and 'return [PATH]'\n"
    "plugs it in again under a new pseudo-terminal, behind the same link or one at PATH;\n"
    "'swap FILE.cfg' puts another unit behind the line, holding the registers of FILE.cfg;\n"
    "'silence MS' answers nothing for MS; 'busy-after-reset MS' and 'noisy-blocks P' set\n"
    "those faults from then on.\n";

// The faults belong to the unit and the line options to the server. The mute stands apart because
// it is the server's own switch, which control lines and the signal change later.
struct Config {
  dravo::sim::Faults faults;
  dravo::sim::LineOptions line;
  std::string device, eeprom, link;
  bool mute = false;
};

// The whole text must be a number: an empty text leaves END at its start, and "0.5x" leaves it at
// the x. "nan" parses but fails both comparisons. OUT is written even when the answer is false, so
// use it only after true.
bool parseProbability(const char* text, double& out) {
  char* end = nullptr;
  out = std::strtod(text, &end);
  return end != text && *end == '\0' && out >= 0 && out <= 1;
}

// Also reads the count for --damage-blocks, which therefore has the same ceiling of 60000. The
// range is tested on the long, so a number too big for an int is refused whatever the cast made of
// it.
bool parseMs(const char* text, int& out) {
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  out = static_cast<int>(ms);
  return end != text && *end == '\0' && ms >= 0 && ms <= 60000;
}

// For "live=250" the kind is "live" and 250 goes into liveDelayMs, in place of the -1 that means
// "use replyDelayMs". An unknown kind leaves the target null, and the value is then not parsed.
bool parseDelayFor(const char* text, dravo::sim::LineOptions& line) {
  const char* eq = std::strchr(text, '=');
  if (!eq) return false;
  const std::string kind(text, eq);
  int* target = kind == "live"          ? &line.liveDelayMs
                : kind == "registers"   ? &line.registersDelayMs
                : kind == "diagnostics" ? &line.diagnosticsDelayMs
                                        : nullptr;
  return target && parseMs(eq + 1, *target);
}

// One option with its value; false when the value is bad.
bool applyValue(const std::string& a, const char* v, Config& c) {
  // The comma stores the value and then yields true: any text is taken as a path here, and a bad
  // one shows only when it is opened.
  if (a == "--device") return c.device = v, true;
  if (a == "--eeprom") return c.eeprom = v, true;
  if (a == "--link") return c.link = v, true;
  if (a == "--reply-delay") return parseMs(v, c.line.replyDelayMs);
  if (a == "--reply-delay-for") return parseDelayFor(v, c.line);
  if (a == "--drop") return parseProbability(v, c.faults.drop);
  if (a == "--short") return parseProbability(v, c.faults.shortFrame);
  if (a == "--corrupt") return parseProbability(v, c.faults.corrupt);
  if (a == "--damage-blocks") return parseMs(v, c.faults.damageBlocks);
  if (a == "--busy-after-reset") return parseMs(v, c.faults.busyAfterResetMs);
  if (a == "--noisy-blocks") return parseProbability(v, c.faults.noisyBlocks);
  // Whatever no test above has claimed is read as the seed. An option added to takesValue() but
  // not here would end up in this place and silently set the seed.
  char* end = nullptr;
  c.faults.seed = static_cast<std::uint32_t>(std::strtoul(v, &end, 10));  // --seed
  return end != v && *end == '\0';
}

// Decides whether parse() takes the next argument as a value, so this list and the tests in
// applyValue() must name the same options.
bool takesValue(const std::string& a) {
  for (const char* o :
       {"--device", "--eeprom", "--link", "--reply-delay", "--reply-delay-for", "--drop", "--short",
        "--corrupt", "--damage-blocks", "--busy-after-reset", "--noisy-blocks", "--seed"})
    if (a == o) return true;
  return false;
}

// Exits with 0 after --help and 2 on bad usage.
Config parse(int argc, char** argv) {
  Config c;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Acts as soon as it is met: later arguments are not looked at, while a bad one before it has
    // already ended the program with 2.
    if (a == "--help") std::fputs(kUsage, stdout), std::exit(0);
    if (a == "--line-speed") {
      c.line.lineSpeed = true;
    } else if (a == "--mute") {
      c.mute = true;
    } else if (a == "--mute-blocks") {
      c.faults.muteBlocks = true;
    } else if (!takesValue(a)) {
      std::fprintf(stderr, "dravo-sim: unknown option %s\n%s", a.c_str(), kUsage);
      std::exit(2);
    } else if (i + 1 >= argc || !applyValue(a, argv[++i], c)) {
      // Reached when the value is missing or refused. The test on i + 1 comes first, so argv is
      // not read past its last argument.
      std::fprintf(stderr, "dravo-sim: %s needs a good value\n", a.c_str());
      std::exit(2);
    }
  }
  return c;
}
}  // namespace

// Another unit behind the line, holding the registers of a *.cfg file.
void swapUnit(const std::string& path, dravo::sim::PtyServer& server) {
  // The file is judged before the unit is touched, so a bad one leaves the present unit in
  // service.
  const dravo::ConfigLoadResult loaded = dravo::loadConfigFile(path);
  if (loaded.status != dravo::ConfigLoadStatus::Loaded) {
    std::fprintf(stderr, "dravo-sim: cannot swap: %s is not a 34-byte register image\n", path.c_str());
    return;
  }
  // Block and registers share their numbering: byte 0 of the block is its start marker, and
  // element 0 here stays 0 and unused.
  dravo::sim::Registers registers{};
  for (std::size_t n = 1; n <= dravo::sim::RegisterCount; ++n) registers[n] = loaded.block[n];
  // The server's thread may be running the unit at this moment, so the change goes through
  // withUnit(), which holds the lock.
  server.withUnit([&](dravo::sim::SimulatedUnit& unit) { unit.becomeAnotherUnit(registers); });
}

// One control line from standard input.
void control(const std::string& line, dravo::sim::PtyServer& server) {
  std::string error;
  if (line == "mute" || line == "unmute") {
    server.setMuted(line == "mute");
  } else if (line == "vanish") {
    server.unplug();
  } else if (line.rfind("return", 0) == 0) {
    // "return /tmp/x" gives "/tmp/x" from its eighth character on. A bare "return", with or
    // without one space after it, gives an empty path, which means the link used before.
    const std::string path = line.size() > 7 ? line.substr(7) : std::string();
    if (!server.replug(path, &error)) std::fprintf(stderr, "dravo-sim: cannot return: %s\n", error.c_str());
    // A new pseudo-terminal may have another name, so whoever drives the simulator reads the path
    // again here; with a link, the link's path is the one to use.
    std::printf("%s\n", server.linkPath().empty() ? server.devicePath().c_str() : server.linkPath().c_str());
    std::fflush(stdout);
  } else if (line.rfind("swap ", 0) == 0) {
    swapUnit(line.substr(5), server);
  } else if (int ms = 0; line.rfind("silence ", 0) == 0 && parseMs(line.c_str() + 8, ms)) {
    server.silenceFor(ms);
  } else if (line.rfind("busy-after-reset ", 0) == 0 && parseMs(line.c_str() + 17, ms)) {
    // This ms is the one declared in the "silence" condition; it stays in scope through the
    // branches that follow.
    server.withUnit([&](dravo::sim::SimulatedUnit& unit) { unit.setBusyAfterReset(ms); });
  } else if (double p = 0; line.rfind("noisy-blocks ", 0) == 0 && parseProbability(line.c_str() + 13, p)) {
    server.withUnit([&](dravo::sim::SimulatedUnit& unit) { unit.setNoisyBlocks(p); });
  } else if (!line.empty()) {
    // A known word with a bad value ends here too: "silence 70000" is over the limit of parseMs(),
    // so no branch takes it. Empty lines are passed over.
    std::fprintf(stderr, "dravo-sim: unknown control line: %s\n", line.c_str());
  }
}

// Serves until stopped, taking control lines and the mute signal meanwhile.
void serve(dravo::sim::PtyServer& server) {
  // Holds the start of a line whose end has not been read yet. After "mute\nunm" the mute is
  // carried out and "unm" waits for the next read.
  std::string pending;
  bool input = true;
  int toggles = 0;
  while (!stopRequested) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // The timeout bounds how long a stop or a toggle can go unnoticed. Once input has ended,
    // poll() watches nothing and serves as a sleep of 200 ms.
    const int ready = ::poll(&p, input ? 1 : 0, 200);
    // Comes before the test of READY, because a signal makes poll() return -1 and the toggle would
    // otherwise wait for a later round.
    for (; toggles < muteToggles; ++toggles) server.setMuted(!server.muted());
    if (ready <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      // A closed input counts as readable for good, so polling it further would turn this loop
      // into a busy one.
      input = false;  // no more control lines: serve on
      continue;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
      control(pending.substr(0, end), server);
  }
}

int main(int argc, char** argv) {
  const Config c = parse(argc, argv);
  dravo::sim::PtyServer server(c.faults, c.line, c.eeprom);
  server.setMuted(c.mute);
  std::string error;
  // The two ways to open report failure differently: an empty path for the pseudo-terminal, false
  // for a device.
  if (c.device.empty() ? server.openPseudoTerminal(&error).empty() : !server.openDevice(c.device, &error)) {
    std::fprintf(stderr, "dravo-sim: cannot open %s: %s\n",
                 c.device.empty() ? "a pseudo-terminal" : c.device.c_str(), error.c_str());
    return 1;
  }
  // Comes after the opening, since the link points at the device path that the opening sets.
  if (!c.link.empty() && !server.serveThroughLink(c.link, &error)) {
    std::fprintf(stderr, "dravo-sim: cannot make the link %s: %s\n", c.link.c_str(), error.c_str());
    return 1;
  }
  std::printf("%s\n", c.link.empty() ? server.devicePath().c_str() : c.link.c_str());
  // Standard output into a pipe is buffered in full, so without the flush a program waiting for
  // the path would not get it.
  std::fflush(stdout);
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  std::signal(SIGUSR1, onMuteSignal);
  server.start();
  serve(server);
  // Ends the serving thread before the server goes out of scope; its destructor then removes the
  // link and closes the device.
  server.stop();
  return 0;
}
