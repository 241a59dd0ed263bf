// Looks for the unit on a list of ports: on each, one poll at 9600 8N1 and up to a second for
// a valid live frame. Runs in the event loop; the window goes on meanwhile.
#pragma once

#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace dravo {

class UnitFinder : public QObject {
  Q_OBJECT
 public:
  static constexpr int WaitMs = 1000;

  explicit UnitFinder(QObject* parent = nullptr);
  // Tries the devices in order; DONE gets the first that answered, or empty.
  void start(std::vector<std::string> devices, std::function<void(const std::string&)> done);
  void onTrying(std::function<void(const std::string&)> f) { trying_ = std::move(f); }
  bool running() const { return next_ <= devices_.size() && static_cast<bool>(done_); }

 private:
  void tryNext();
  void takeBytes();
  void finish(const std::string& found);

  std::vector<std::string> devices_;
  std::size_t next_ = 0;
  QSerialPort port_;
  QTimer wait_;
  QByteArray answer_;
  std::function<void(const std::string&)> done_, trying_;
};

}  // namespace dravo
