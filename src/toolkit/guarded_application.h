// The window program's application object: an exception that escapes the handler of an
// event is shown in an error box, and the program goes on, as the window's toolkit did.
#pragma once

#include <QApplication>
#include <functional>

namespace dravo {

// Runs F; an exception that escapes it is given to REPORT with its text. F's answer, or false.
bool runGuarded(const std::function<bool()>& f, const std::function<void(const QString&)>& report);

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void showEscaped(const QString& what);
  bool showing_ = false;  // an exception met while its box is up is not shown again
};

}  // namespace dravo
