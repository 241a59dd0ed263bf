/*
 * Supplies what the window starts from and carries its short messages to the user. Each
 * WindowOptions method looks at one member of environment first and falls back on the machine's
 * own source when that member is null or empty, so a caller never tests for the fallback itself.
 * Notices sends a text two ways: show() puts it in the log and the status line, while the two
 * AfterThisEvent methods queue work on the event loop, so that a dialog opens once the current
 * handler has returned.
 */
#include "window/window_basics.h"

#include <QDate>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include "qt/port_list.h"

namespace dravo {

// With the default working directory "." this gives "./data", which is relative to the process's
// current directory. The path is just put together here; the folder is neither checked nor
// created.
QString WindowOptions::dataFolder() const {
  return QString::fromStdString(workingDirectory) + QStringLiteral("/data");
}

// Each call makes a new QSettings object that the caller owns.
std::unique_ptr<QSettings> WindowOptions::userSettings() const {
  // A named file is read and written as INI text whatever the platform. Without one, Qt picks the
  // user's native store from the organisation and application names, so changing either name would
  // lose sight of the choices already kept there.
  if (!environment.userSettingsFile.empty())
    return std::make_unique<QSettings>(QString::fromStdString(environment.userSettingsFile),
                                       QSettings::IniFormat);
  return std::make_unique<QSettings>(QStringLiteral("Dravo"), QStringLiteral("Dravo"));
}

// The date is asked for on each call and not kept, so a program left running past midnight gets
// the new day.
ServiceDate WindowOptions::todaysDate() const {
  if (environment.today) return environment.today();
  // Taking the date once keeps year, month and day from the same day; three separate calls around
  // midnight could mix two.
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

// The fallback depends on whether the function is set, not on what it returns: an empty list from
// listPorts is a valid answer and means no ports, without a look at the machine's own.
std::vector<PortIdentity> WindowOptions::ports() const {
  return environment.listPorts ? environment.listPorts() : systemPorts();
}

// The file goes to the desktop as a local-file URL, so characters such as # or % in its path are
// taken as part of the name and not as URL syntax.
void WindowOptions::showDocument(const QString& file) const {
  if (environment.openDocument)
    environment.openDocument(file);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Bar, prompter and log are held by reference and belong to the caller, so all three must outlive
// this object.
Notices::Notices(QStatusBar& bar, Prompter& prompter, MessageLog& log)
    : bar_(bar), prompter_(prompter), log_(log), notice_(bar) {}

// The log is compared by its last entry alone: the texts A, A, B, A leave A, B, A in it. This
// keeps a repeated notice from filling the log, while the status line shows it again each time.
void Notices::show(const QString& text, int forMs) {
  // The empty test must come first, because back() on an empty list is undefined.
  if (log_.entries().empty() || log_.entries().back().text != text) log_.add(text);
  notice_.show(text, forMs);
}

// The caller passes the same finished text that it showed, with its numbers already filled in. If
// another notice has taken the place since, the texts differ and the newer one stays.
void Notices::withdraw(const QString& text) {
  if (!text.isEmpty() && notice_.text() == text) notice_.clear();
}

// The text is captured by value, because the caller's string may be gone when the box opens. The
// object itself is captured as a pointer, so it has to exist until the queued call has run.
void Notices::tellAfterThisEvent(const QString& text) {
  askAfterThisEvent([this, text] { prompter_.error(text); });
}

// A zero timer fires when control is back in the event loop, so this returns at once and the
// caller can't wait for an answer here. The status bar is the timer's context: if it is destroyed
// first, Qt drops the call.
void Notices::askAfterThisEvent(std::function<void()> ask) { QTimer::singleShot(0, &bar_, std::move(ask)); }

}  // namespace dravo
