// What every part of the window starts from: the program's options, the clock, the folders,
// and the status line's notices.
#pragma once

#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/diagnostics/service_record.h"
#include "core/settings/port_choice.h"
#include "toolkit/prompter.h"
#include "toolkit/status_notice.h"
#include "window/chart_host.h"
#include "window/controls.h"
#include "window/dialogs/message_log.h"

namespace dravo {

// What the program runs in: the date, the clock, the machine's ports, the desktop's viewer,
// where the user's choices are kept and the chart's module. The machine's own when null or
// empty; tests give their own.
struct WindowEnvironment {
  std::function<ServiceDate()> today;                    // the PC's date
  std::function<std::int64_t()> clock;                   // monotonic milliseconds
  std::function<std::vector<PortIdentity>()> listPorts;  // the machine's ports
  std::function<bool(const QString&)> openDocument;      // the desktop's viewer
  std::string userSettingsFile;                          // QSettings "Dravo" when empty
  ChartFactory chartFactory = nullptr;                   // from its module when null
};

// What the technician asked for (the command line, the desktop's start), and what the
// program runs in.
struct WindowOptions {
  std::string workingDirectory = ".";
  std::string portOverride;   // a device path that replaces the settings file's port
  std::string logFile;        // record from the start into this datalog (dravo --log)
  std::string playFile;       // play this datalog back from the start (dravo --play)
  std::string database;       // the vehicles' history (dravo --db); else the user's choice
  std::string simulatedUnit;  // the pseudo-terminal of dravo --simulate's unit
  std::string startNotice;    // said once the window is up (where a desktop start works)
  WindowEnvironment environment;

  QString dataFolder() const;  // data/ under the working folder
  std::unique_ptr<QSettings> userSettings() const;
  ServiceDate todaysDate() const;
  std::vector<PortIdentity> ports() const;
  void showDocument(const QString& file) const;  // with openDocument, or the desktop's viewer
};

// Milliseconds since the window started, or the options' clock.
class WindowClock {
 public:
  explicit WindowClock(const WindowOptions& options) : options_(options) { elapsed_.start(); }
  std::int64_t nowMs() const {
    return options_.environment.clock ? options_.environment.clock() : elapsed_.elapsed();
  }

 private:
  const WindowOptions& options_;
  QElapsedTimer elapsed_;
};

// Short notices in the status line (one too long for it shortened at a word, whole on hover
// and in the log); a failure in a box of its own, whole, after the event that found it (a link
// event is not held by a box).
class Notices {
 public:
  Notices(QStatusBar& bar, Prompter& prompter, MessageLog& log);
  void show(const QString& text, int forMs = 0);  // 0: until replaced; kept whole in the log
  void withdraw(const QString& text);             // the state it told of has ended
  void tellAfterThisEvent(const QString& text);
  void askAfterThisEvent(std::function<void()> ask);

 private:
  QStatusBar& bar_;
  Prompter& prompter_;
  MessageLog& log_;
  StatusNotice notice_;
};

}  // namespace dravo
