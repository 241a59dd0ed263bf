// SIGTERM and SIGINT close the window as the technician would, so that a recording is
// complete and unsent changes are asked about. The question comes once a signal: "No" keeps
// the program running and forgets the request; a later signal asks again. A signal that comes
// while a box waits closes the box first, as Esc would, and then the windows; one that comes
// before the window is up waits for it. A signal that comes while the windows close (the
// question waits, nobody at the bench) ends the program without asking again.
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
  // ... and another signal came meanwhile: not even that question.
  static bool insisted();

 private:
  void closeWindows();

  QTimer timer_;
};

}  // namespace dravo
