#include "qt/qt_serial_line.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/link/link_messages.h"
#include "core/settings/port_errors.h"
#include "core/settings/system_errors.h"

namespace dravo {

namespace {
int writeTimeoutMs(std::size_t bytes) { return 100 * static_cast<int>(bytes) + 1000; }

// Errors that are not failures of the link: a pseudo-terminal refuses DTR and RTS. A write
// that does not go out is judged by the line's own time-out.
bool isLinkFailure(QSerialPort::SerialPortError e) {
  return e != QSerialPort::NoError && e != QSerialPort::UnsupportedOperationError &&
         e != QSerialPort::TimeoutError;
}
}  // namespace

QtSerialLine::QtSerialLine(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialLine::handleReadyRead);
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::handleError);
  connect(&port_, &QSerialPort::bytesWritten, this, &QtSerialLine::handleBytesWritten);
  writeTimeout_.setSingleShot(true);
  connect(&writeTimeout_, &QTimer::timeout, this, [this] { failed(message(LinkMsg::WriteFailed)); });
}

namespace {
// The system's own answer to opening the device: Qt reports a missing device, missing rights
// and a port held by another program alike in places. Elsewhere than POSIX, Qt's own answer.
int systemOpenError([[maybe_unused]] const std::string& devicePath) {
#ifndef _WIN32
  const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
#endif
  return 0;
}

PortOpenCause causeFromQt(QSerialPort::SerialPortError e) {
  switch (e) {
    case QSerialPort::DeviceNotFoundError: return PortOpenCause::NoSuchDevice;
    case QSerialPort::PermissionError:  // the device opened above: its lock is held
    case QSerialPort::OpenError: return PortOpenCause::Busy;
    default: return PortOpenCause::Other;
  }
}
}  // namespace

SerialPort::OpenResult QtSerialLine::check(const std::string& devicePath) {
  if (const int e = systemOpenError(devicePath); e != 0) {
    const PortOpenCause cause = portOpenCause(e);
    return {false, portOpenMessage(devicePath, cause, systemErrorText(e)),
            portOpenCauseText(cause, systemErrorText(e))};
  }
  return {true, {}, {}};
}

SerialPort::OpenResult QtSerialLine::open(const std::string& devicePath) {
  failureReason_.clear();
  forgetPendingWrites();
  if (OpenResult checked = check(devicePath); !checked.ok) return checked;
  port_.setPortName(QString::fromStdString(devicePath));
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  opening_ = true;  // errors met while opening are the answer to open(), not a lost line
  const bool opened = port_.open(QIODevice::ReadWrite);
  opening_ = false;
  if (!opened) {
    const PortOpenCause cause = causeFromQt(port_.error());
    const std::string text = port_.errorString().toStdString();
    return {false, portOpenMessage(devicePath, cause, text), portOpenCauseText(cause, text)};
  }
  // DTR is raised as the unit expects; RTS, which Linux raises on opening, is lowered. A
  // pseudo-terminal refuses both, which is no failure.
  port_.setDataTerminalReady(true);
  port_.setRequestToSend(false);
  port_.clearError();
  return {true, {}, {}};
}

// Bytes still waiting to go out are dropped with the port: what was asked is asked again on
// the next port.
void QtSerialLine::close() {
  if (!port_.isOpen()) return;
  forgetPendingWrites();
  port_.setDataTerminalReady(false);
  port_.close();
}

void QtSerialLine::forgetPendingWrites() {
  writeTimeout_.stop();
  bytesPending_ = 0;
}

void QtSerialLine::handleError(QSerialPort::SerialPortError error) {
  if (opening_ || !isLinkFailure(error)) return;
  failed(port_.errorString().toStdString());
}

// Left open, a vanished device repeats its error endlessly: close at once, report once.
void QtSerialLine::failed(std::string reason) {
  if (!failureReason_.empty()) return;
  failureReason_ = reason.empty() ? message(LinkMsg::PortFailure) : std::move(reason);
  forgetPendingWrites();
  port_.close();
  if (failure_) {
    // Reported from the event loop, not from inside a read or write of the engine.
    QTimer::singleShot(0, this, [this] {
      if (failure_) failure_(failureReason_);
    });
  }
}

void QtSerialLine::handleReadyRead() {
  if (dispatching_ || !bytesArrived_) return;
  dispatching_ = true;
  // Qt signals nothing more for bytes that are already buffered: deal with all of them.
  while (port_.isOpen() && port_.bytesAvailable() > 0) {
    const qint64 before = port_.bytesAvailable();
    bytesArrived_();
    if (port_.bytesAvailable() >= before) break;  // the handler took nothing in this state
  }
  dispatching_ = false;
}

// The frame is queued; the event loop writes it. The time runs for the bytes that have
// waited longest: a frame queued behind a stuck one does not put the failure off.
bool QtSerialLine::write(std::span<const std::uint8_t> frame) {
  if (!port_.isOpen() || !failureReason_.empty()) return false;
  const qint64 n =
      port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
  if (n != static_cast<qint64>(frame.size())) return false;
  if (bytesPending_ == 0) writeTimeout_.start(writeTimeoutMs(frame.size()));
  bytesPending_ += n;
  return true;
}

// The line moves: what is left has its own time from now.
void QtSerialLine::handleBytesWritten(qint64 bytes) {
  bytesPending_ = std::max<qint64>(0, bytesPending_ - bytes);
  if (bytesPending_ == 0)
    writeTimeout_.stop();
  else
    writeTimeout_.start(writeTimeoutMs(static_cast<std::size_t>(bytesPending_)));
}

std::size_t QtSerialLine::read(std::span<std::uint8_t> into) {
  if (!port_.isOpen()) return 0;
  const qint64 n = port_.read(reinterpret_cast<char*>(into.data()), static_cast<qint64>(into.size()));
  return n > 0 ? static_cast<std::size_t>(n) : 0;
}

void QtSerialLine::discardInput() {
  if (port_.isOpen()) port_.clear(QSerialPort::Input);
}

}  // namespace dravo
