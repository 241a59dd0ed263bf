// What the link engine needs of a serial port and of a timer; the window gives it Qt's,
// tests give it fakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace dravo {

class SerialLine {
 public:
  virtual ~SerialLine() = default;
  // The whole frame taken to go out, or false. A port may send it after the call returns: one
  // that does not get it out in time reports its failure as it reports a device gone
  // (SerialPort::onFailure), so nothing waits for the line.
  virtual bool write(std::span<const std::uint8_t> frame) = 0;
  // What has arrived, up to into.size() bytes, without waiting; gives the count read.
  virtual std::size_t read(std::span<std::uint8_t> into) = 0;
  virtual void discardInput() = 0;  // drop unread bytes
  // The operating system's reason once the port has failed; empty while it works.
  virtual std::string failureReason() const = 0;
};

class Timer {
 public:
  virtual ~Timer() = default;
  virtual void enable() = 0;  // starts a full interval only if stopped
  virtual void disable() = 0;
  virtual bool enabled() const = 0;
  virtual void setInterval(int ms) = 0;  // from the next interval begun
};

// Monotonic milliseconds: how long the unit has been silent, and how old a witness is.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t nowMs() const = 0;
};

}  // namespace dravo

namespace dravo {

// The window's port: a serial line that can be opened on a device and closed again, and
// that tells when bytes have arrived or the device has failed.
class SerialPort : public SerialLine {
 public:
  struct OpenResult {
    bool ok = false;
    std::string message;     // names the port and the cause when it failed
    std::string shortCause;  // the cause alone, for the status line
  };
  virtual OpenResult open(const std::string& devicePath) = 0;  // then raises DTR
  // Whether the device could be opened, leaving an open line as it is: another port is
  // checked before the working one is given up.
  virtual OpenResult check(const std::string& devicePath) = 0;
  virtual void close() = 0;  // lowers DTR, then closes; nothing when not open
  virtual bool isOpen() const = 0;
  virtual void onBytesArrived(std::function<void()> handler) = 0;
  virtual void onFailure(std::function<void(const std::string&)> handler) = 0;
};

}  // namespace dravo
