#include "qt/qt_serial_line.h"

#include <QTimer>

namespace dravo {

namespace {
int writeTimeoutMs(std::size_t bytes) { return 100 * static_cast<int>(bytes) + 1000; }

// Errors that are not failures of the link: a pseudo-terminal refuses DTR and RTS, and a
// wait for bytes that do not come is the normal end of a short read.
bool isLinkFailure(QSerialPort::SerialPortError e) {
  return e != QSerialPort::NoError && e != QSerialPort::UnsupportedOperationError &&
         e != QSerialPort::TimeoutError;
}
}  // namespace

QtSerialLine::QtSerialLine(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialLine::handleReadyRead);
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::handleError);
}

SerialPort::OpenResult QtSerialLine::open(const std::string& devicePath) {
  failureReason_.clear();
  port_.setPortName(QString::fromStdString(devicePath));
  port_.setBaudRate(QSerialPort::Baud9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!port_.open(QIODevice::ReadWrite)) {
    QString cause = port_.errorString();
    if (port_.error() == QSerialPort::PermissionError)
      cause += QStringLiteral(
          " (the user needs to be a member of the dialout group: "
          "sudo usermod -aG dialout $USER, then log in again)");
    return {false, QStringLiteral("Cannot open the serial port %1: %2")
                       .arg(QString::fromStdString(devicePath), cause)
                       .toStdString()};
  }
  // The unit is powered from DTR; RTS, which Linux raises on opening, stays low. A
  // pseudo-terminal refuses both, which is no failure.
  port_.setDataTerminalReady(true);
  port_.setRequestToSend(false);
  port_.clearError();
  return {true, {}};
}

void QtSerialLine::close() {
  if (!port_.isOpen()) return;
  port_.setDataTerminalReady(false);
  port_.close();
}

void QtSerialLine::handleError(QSerialPort::SerialPortError error) {
  if (!isLinkFailure(error) || !failureReason_.empty()) return;
  // Left open, a vanished device repeats its error endlessly: close at once, report once.
  failureReason_ = port_.errorString().toStdString();
  if (failureReason_.empty()) failureReason_ = "serial port failure";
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

bool QtSerialLine::write(std::span<const std::uint8_t> frame) {
  if (!port_.isOpen()) return false;
  const qint64 n =
      port_.write(reinterpret_cast<const char*>(frame.data()), static_cast<qint64>(frame.size()));
  if (n != static_cast<qint64>(frame.size())) return false;
  while (port_.isOpen() && port_.bytesToWrite() > 0)
    if (!port_.waitForBytesWritten(writeTimeoutMs(frame.size()))) break;
  return port_.isOpen() && failureReason_.empty();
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
