// A serial line and timers for driving the link engine by hand.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/link/link_engine.h"

namespace dravo::testing {

// Holds a serial line, a port, a clock and a timer in memory, so a test moves bytes and time by
// hand. Bytes queued with feed are handed out by read, and each accepted write is kept as its own
// frame until takeWritten joins and clears them. The port adds opening, closing and stored
// callbacks to the same line. Nothing here ticks or signals by itself: feed only queues, without
// calling bytesArrived.
template <typename Interface>
class FakeLineOf : public Interface {
 public:
  bool write(std::span<const std::uint8_t> frame) override {
    // A failure text is sticky: once set, each later write is refused until the text is cleared,
    // even with failWrites false. A refused frame is neither recorded nor passed to onWrite.
    if (!failure.empty() || failWrites) {
      if (failure.empty()) failure = "Input/output error";
      return false;
    }
    written.emplace_back(frame.begin(), frame.end());
    // Runs after the frame is stored, so the callback can look at written.back() and feed the
    // reply to it.
    if (onWrite) onWrite();
    return true;
  }
  std::size_t read(std::span<std::uint8_t> into) override {
    ++reads;
    if (failReads) failure = "Input/output error";
    std::size_t n = 0;
    // Never waits: with 4 bytes queued and 10 asked for, it returns 4 and the next read returns 0.
    while (n < into.size() && !incoming.empty()) {
      into[n++] = incoming.front();
      incoming.pop_front();
    }
    return n;  // fewer than asked: the 200 ms gap ended the read
  }
  void discardInput() override {
    ++discards;
    // Drops whatever was fed but not yet read, so a reply fed before this call is lost.
    incoming.clear();
  }
  std::string failureReason() const override { return failure; }

  void feed(std::initializer_list<std::uint8_t> bytes) { incoming.insert(incoming.end(), bytes); }
  void feed(const std::vector<std::uint8_t>& bytes) {
    incoming.insert(incoming.end(), bytes.begin(), bytes.end());
  }
  std::vector<std::uint8_t> takeWritten() {
    std::vector<std::uint8_t> all;
    for (auto& f : written) all.insert(all.end(), f.begin(), f.end());
    written.clear();
    return all;
  }

  std::deque<std::uint8_t> incoming;
  std::vector<std::vector<std::uint8_t>> written;
  std::string failure;
  std::function<void()> onWrite;  // runs inside a write, as a port's signal may
  bool failWrites = false;
  bool failReads = false;
  int reads = 0;
  int discards = 0;
};

using FakeLine = FakeLineOf<SerialLine>;

// The window's port: records DTR and whether it is open.
class FakePort : public FakeLineOf<SerialPort> {
 public:
  OpenResult open(const std::string& devicePath) override {
    openedDevice = devicePath;
    // A refused open still records the device asked for, but leaves opened and dtr as they were.
    if (!openError.empty())
      return {false, "Sériový port " + devicePath + " nelze otevřít: " + openError, openError};
    opened = dtr = true;
    return {true, {}, {}};
  }
  OpenResult check(const std::string& devicePath) override {
    if (openError.empty()) return {true, {}, {}};
    return {false, "Sériový port " + devicePath + " nelze otevřít: " + openError, openError};
  }
  void close() override {
    // Closing a closed port is not counted, so closes tells how many times an open port was
    // closed.
    if (!opened) return;
    dtr = false;
    opened = false;
    ++closes;
  }
  bool isOpen() const override { return opened; }
  void onBytesArrived(std::function<void()> h) override { bytesArrived = std::move(h); }
  void onFailure(std::function<void(const std::string&)> h) override { failed = std::move(h); }

  std::string openedDevice, openError;
  bool opened = false, dtr = false;
  int closes = 0;
  std::function<void()> bytesArrived;
  std::function<void(const std::string&)> failed;
};

// Time moves only when the test says so.
class FakeClock : public Clock {
 public:
  std::int64_t nowMs() const override { return now; }
  std::int64_t now = 0;
};

class FakeTimer : public Timer {
 public:
  void enable() override {
    // Enabling a running timer begins no new interval: enable, enable, disable, enable gives 2
    // starts.
    if (!on) ++starts;
    on = true;
  }
  void disable() override { on = false; }
  bool enabled() const override { return on; }
  void setInterval(int ms) override { interval = ms; }
  bool on = false;
  int interval = 0;
  int starts = 0;  // times a full interval began
};

}  // namespace dravo::testing
