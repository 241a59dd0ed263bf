// Serves a SimulatedUnit on a pseudo-terminal (or on an existing serial device) from a
// thread of its own, so that a program talks to it over the real serial path.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "sim/sim_unit.h"

namespace dravo::sim {

struct LineOptions {
  bool lineSpeed = false;  // pace bytes at 9600 baud, both ways
  int replyDelayMs = 0;    // the unit's reaction time
  // The reaction time for one kind of answer, in place of replyDelayMs; -1: that one.
  int liveDelayMs = -1, registersDelayMs = -1, diagnosticsDelayMs = -1;
  int delayFor(AnswerKind kind) const;
};

// A serial device or pseudo-terminal at 9600 8N1, raw, no flow control.
void makeRaw(int fd);

class PtyServer {
 public:
  PtyServer(Faults faults, LineOptions line, std::string eepromPath = {});
  ~PtyServer();
  PtyServer(const PtyServer&) = delete;
  PtyServer& operator=(const PtyServer&) = delete;

  // Opens a new pseudo-terminal; gives its device path, or empty with ERROR set.
  std::string openPseudoTerminal(std::string* error = nullptr);
  // Serves an existing serial device at 9600 8N1.
  bool openDevice(const std::string& path, std::string* error = nullptr);
  void start();
  void stop();
  // Serves through a symbolic link at PATH to the pseudo-terminal, as udev names an adapter.
  bool serveThroughLink(const std::string& path, std::string* error = nullptr);
  // Closes the device under the client's feet, as an unplugged adapter does; the link goes too.
  void unplug();
  // Plugged in again: a new pseudo-terminal, under the link at PATH (empty: the same link).
  bool replug(const std::string& path = {}, std::string* error = nullptr);
  // A silent unit: it hears everything and answers nothing.
  void setMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // Silent for this long from now, then answering again: a loose connector, a cable moved.
  void silenceFor(int milliseconds);
  const std::string& linkPath() const { return linkPath_; }
  // Puts bytes on the line that the unit did not mean to send: noise.
  void injectNoise(const std::vector<std::uint8_t>& bytes);

  const std::string& devicePath() const { return devicePath_; }
  // Runs F on the unit while the server holds it still.
  void withUnit(const std::function<void(SimulatedUnit&)>& f);

 private:
  void serve();
  void writePaced(const std::vector<std::uint8_t>& bytes);

  SimulatedUnit unit_;
  LineOptions line_;
  std::mutex unitMutex_;
  int fd_ = -1;       // master side, or the device
  int slaveFd_ = -1;  // kept open so the master never reads EIO between clients
  std::string devicePath_;
  std::atomic<bool> running_{false};
  std::atomic<bool> muted_{false};
  std::atomic<std::int64_t> silentUntilMs_{0};  // on the steady clock
  std::string linkPath_;
  std::thread thread_;
};

}  // namespace dravo::sim
