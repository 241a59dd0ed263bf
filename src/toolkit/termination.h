// SIGTERM and SIGINT close the window as the technician would, so that a recording is
// complete and unsent changes are asked about. The question comes once a signal: "No" keeps
// the program running and forgets the request; a later signal asks again. A signal that comes
// while a box waits closes the box first, as Esc would, and then the windows.
#pragma once

#include <QObject>
#include <QTimer>

namespace dravo {

class TerminationWatch : public QObject {
 public:
  explicit TerminationWatch(QObject* parent);
  static void installSignalHandlers();  // SIGTERM and SIGINT set the request
  static void request();                // what the handlers do
  void check();                         // every 100 ms: a request closes the windows, once
  // The windows are closing because a signal asked: nothing more is asked of the technician
  // than the unsent changes' question (what would be a box goes to standard error).
  static bool closingOnRequest();

 private:
  QTimer timer_;
};

}  // namespace dravo
