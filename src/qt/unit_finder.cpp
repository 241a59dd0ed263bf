/*
 * Polls one port at a time and lets the event loop wait for the answer. tryNext opens the next
 * device that will open, sends the poll and starts the timer; then either takeBytes judges the
 * answer or the timeout calls tryNext again. next_ already points past the device being polled,
 * hence next_ - 1 in takeBytes. Both a match and the end of the list go through finish.
 */
#include "qt/unit_finder.h"

#include "core/protocol/frames.h"

namespace dravo {

UnitFinder::UnitFinder(QObject* parent) : QObject(parent) {
  wait_.setSingleShot(true);
  connect(&wait_, &QTimer::timeout, this, &UnitFinder::tryNext);
  connect(&port_, &QSerialPort::readyRead, this, &UnitFinder::takeBytes);
}

void UnitFinder::start(std::vector<std::string> devices, std::function<void(const std::string&)> done) {
  devices_ = std::move(devices);
  next_ = 0;
  done_ = std::move(done);
  tryNext();
}

void UnitFinder::tryNext() {
  if (port_.isOpen()) port_.close();
  answer_.clear();
  while (next_ < devices_.size()) {
    const std::string& device = devices_[next_++];
    if (trying_) trying_(device);
    port_.setPortName(QString::fromStdString(device));
    if (!port_.open(QIODevice::ReadWrite)) continue;  // cannot be the unit's
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setDataTerminalReady(true);
    port_.setRequestToSend(false);
    const char poll[] = {STX, static_cast<char>(PollLive), ETX};
    port_.write(poll, sizeof poll);
    wait_.start(WaitMs);
    return;
  }
  finish({});
}

void UnitFinder::takeBytes() {
  answer_ += port_.readAll();
  // An answer may arrive in pieces; they are gathered while the timer keeps running.
  if (answer_.size() < static_cast<qsizetype>(LiveFrameLength)) return;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(answer_.constData());
  if (acceptLiveFrame(std::span(bytes, LiveFrameLength), LiveFrameLength)) {
    finish(devices_[next_ - 1]);
  } else {
    wait_.stop();
    tryNext();  // something answered, not the unit
  }
}

void UnitFinder::finish(const std::string& found) {
  wait_.stop();
  if (port_.isOpen()) {
    port_.setDataTerminalReady(false);
    port_.close();
  }
  // One past the end makes running() false; next_ equal to the size can still mean that the last
  // device is being polled.
  next_ = devices_.size() + 1;
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done(found);
}

}  // namespace dravo
