#include "toolkit/termination.h"

#include <QApplication>
#include <QWidget>
#include <csignal>

namespace dravo {

namespace {
volatile std::sig_atomic_t terminationAsked = 0;
bool closing = false;
void onSignal(int) { terminationAsked = 1; }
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

void TerminationWatch::check() {
  if (!terminationAsked) return;
  if (QWidget* box = QApplication::activeModalWidget()) return void(box->close());  // the windows next
  terminationAsked = 0;  // taken: the answer to the question is final
  closing = true;
  QApplication::closeAllWindows();
  closing = false;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return;  // kept open: the technician said No
  QCoreApplication::quit();
}

}  // namespace dravo
