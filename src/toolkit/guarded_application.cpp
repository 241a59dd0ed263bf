/*
 * Turns an exception that escapes Qt's event delivery into a line on standard error and an error
 * box. notify passes each event through runGuarded, which reports to showEscaped and answers false
 * for that event.
 */
#include "toolkit/guarded_application.h"

#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "toolkit/toolkit_messages.h"

namespace dravo {

bool runGuarded(const std::function<bool()>& f, const std::function<void(const QString&)>& report) {
  try {
    return f();
  } catch (const std::exception& e) {
    report(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    report(QString::fromStdString(message(ToolkitMsg::UnknownException)));
  }
  return false;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return runGuarded([&] { return QApplication::notify(receiver, event); },
                    [this](const QString& what) { showEscaped(what); });
}

void GuardedApplication::showEscaped(const QString& what) {
  const QString text = QString::fromStdString(message(ToolkitMsg::EscapedException, {what.toStdString()}));
  std::fprintf(stderr, "dravo: %s\n", text.toLocal8Bit().constData());
  // The box runs an event loop of its own, so notify is entered again while it is up; a further
  // exception is then only printed.
  if (showing_) return;
  showing_ = true;
  QMessageBox::critical(activeWindow(), applicationName(), text);
  showing_ = false;
}

}  // namespace dravo
