// The message log (MessageLog, Ctrl+J, or a click on the status line's notice): every notice
// the status line shows and every box, whole and with its time, so that nothing cut short or
// gone by is lost. The boxes are logged by a prompter that hands each on to the real one.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>

#include "toolkit/prompter.h"

namespace dravo {

struct MessageLogEntry {
  QDateTime time;
  QString text;
};

class MessageLog : public QObject {
  Q_OBJECT
 public:
  using Entry = MessageLogEntry;
  static constexpr std::size_t Kept = 2000;  // the oldest go first

  void add(const QString& text);
  const std::deque<Entry>& entries() const { return entries_; }

 signals:
  void added(const MessageLogEntry& entry);  // for the open log window

 private:
  std::deque<Entry> entries_;
};

// Every box, as the technician saw it, in the log too.
class LoggingPrompter : public Prompter {
 public:
  LoggingPrompter(Prompter& shown, MessageLog& log) : shown_(shown), log_(log) {}
  void message(const QString& caption, const QString& text) override;
  bool question(const QString& caption, const QString& text) override;
  void error(const QString& text) override;
  int choose(const QString& caption, const QString& text, const QStringList& buttons,
             int defaultButton) override;
  int pickItem(const QString& caption, const QString& text, const QStringList& items) override {
    return shown_.pickItem(caption, text, items);
  }
  QString saveFileName(const FileDialogSpec& spec) override { return shown_.saveFileName(spec); }
  QString openFileName(const FileDialogSpec& spec) override { return shown_.openFileName(spec); }
  void beep() override { shown_.beep(); }

 private:
  void logBox(const QString& caption, const QString& text);

  Prompter& shown_;
  MessageLog& log_;
};

// A click on a widget (the status line's notice) does something.
class ClickOpens : public QObject {
 public:
  void watch(QWidget& widget, std::function<void()> clicked);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> clicked_;
};

// Shows the log as it is and each entry added while it is open. It may outlive the log (the
// main window deletes its dialogs after its parts), so it holds none of it.
class MessageLogWindow : public QDialog {
 public:
  MessageLogWindow(const MessageLog& log, QWidget* parent);
  void append(const MessageLog::Entry& entry);

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace dravo
