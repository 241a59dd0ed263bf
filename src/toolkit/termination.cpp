#include "toolkit/termination.h"

#include <QApplication>
#include <QWidget>
#include <csignal>

namespace dravo {

namespace {
volatile std::sig_atomic_t terminationAsked = 0;
bool closing = false, insisting = false;
void onSignal(int) { terminationAsked = 1; }

bool windowShown() {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}
}  // namespace

TerminationWatch::TerminationWatch(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, &TerminationWatch::check);
  timer_.start(100);
}

void TerminationWatch::installSignalHandlers() {
  std::signal(SIGTERM, onSignal);
  std::signal(SIGINT, onSignal);
}

void TerminationWatch::request() { terminationAsked = 1; }

bool TerminationWatch::closingOnRequest() { return closing; }

bool TerminationWatch::insisted() { return insisting; }

void TerminationWatch::check() {
  if (!terminationAsked) return;
  if (closing) insisting = true;
  if (QWidget* box = QApplication::activeModalWidget()) return void(box->close());  // the windows next
  if (closing || !windowShown()) return;  // the start-up's boxes first, then the window
  terminationAsked = 0;                   // taken: the answer to the question is final
  // Not inside this tick: a timer does not tick again until its tick returns, and the
  // question may wait for a long time.
  QTimer::singleShot(0, this, [this] { closeWindows(); });
}

void TerminationWatch::closeWindows() {
  closing = true;
  QApplication::closeAllWindows();
  if (insisting && windowShown()) QApplication::closeAllWindows();  // the question closed by a signal
  if (insisting) terminationAsked = 0;
  closing = insisting = false;
  if (windowShown()) return;  // kept open: the technician said No
  QCoreApplication::quit();
}

}  // namespace dravo
