// The serial line over QSerialPort: 9600 8N1, no flow control, DTR raised and RTS lowered
// after open, DTR lowered before close. Neither reads nor writes wait: a read takes what has
// arrived, a write queues the frame and the event loop puts it on the line. A frame that is
// not out within its time (100 ms a byte and a second) is the port's failure.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>

#include "core/link/serial_line.h"

namespace dravo {

class QtSerialLine : public QObject, public SerialPort {
  Q_OBJECT
 public:
  explicit QtSerialLine(QObject* parent = nullptr);

  OpenResult open(const std::string& devicePath) override;
  OpenResult check(const std::string& devicePath) override;
  void close() override;
  bool isOpen() const override { return port_.isOpen(); }
  qint64 bytesAvailable() const { return port_.bytesAvailable(); }

  // Called for bytes that arrived, until every buffered byte has been dealt with.
  void onBytesArrived(std::function<void()> handler) override { bytesArrived_ = std::move(handler); }
  // Called once, from the event loop, when the port fails by itself (the device went away,
  // or a write did not go out in time); it is closed by then.
  void onFailure(std::function<void(const std::string&)> handler) override { failure_ = std::move(handler); }

  bool write(std::span<const std::uint8_t> frame) override;
  std::size_t read(std::span<std::uint8_t> into) override;
  void discardInput() override;
  std::string failureReason() const override { return failureReason_; }

 private:
  void handleReadyRead();
  void handleError(QSerialPort::SerialPortError error);
  void handleBytesWritten(qint64 bytes);
  void failed(std::string reason);
  void forgetPendingWrites();

  QSerialPort port_;
  QTimer writeTimeout_;      // runs while written bytes wait to go out
  qint64 bytesPending_ = 0;  // queued by write(), not yet on the line
  std::function<void()> bytesArrived_;
  std::function<void(const std::string&)> failure_;
  std::string failureReason_;
  bool dispatching_ = false;
  bool opening_ = false;
};

}  // namespace dravo
