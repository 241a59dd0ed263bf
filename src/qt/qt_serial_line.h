// The serial line over QSerialPort: 9600 8N1, no flow control, DTR raised and RTS lowered
// after open, DTR lowered before close. Reads take what has arrived and never wait.
#pragma once

#include <QObject>
#include <QSerialPort>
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
  // Called once, from the event loop, when the port fails by itself (the device went away);
  // it is closed by then.
  void onFailure(std::function<void(const std::string&)> handler) override { failure_ = std::move(handler); }

  bool write(std::span<const std::uint8_t> frame) override;
  std::size_t read(std::span<std::uint8_t> into) override;
  void discardInput() override;
  std::string failureReason() const override { return failureReason_; }

 private:
  void handleReadyRead();
  void handleError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  std::function<void()> bytesArrived_;
  std::function<void(const std::string&)> failure_;
  std::string failureReason_;
  bool dispatching_ = false;
  bool opening_ = false;
};

}  // namespace dravo
