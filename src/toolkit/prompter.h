// Message boxes, file dialogs and the beep, behind one interface so that tests answer them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace dravo {

struct FileDialogSpec {
  QString title;
  QString filter;
  QString folder;
  QString fileName;          // shown on opening
  QString defaultExtension;  // save only
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // OK only, no icon.
  virtual void message(const QString& caption, const QString& text) = 0;
  // Yes and No with No the default, question icon; true for Yes.
  virtual bool question(const QString& caption, const QString& text) = 0;
  // An error of the platform: the port, a file that cannot be written.
  virtual void error(const QString& text) = 0;
  // A question with buttons of its own; the index of the one pressed, or -1 when closed. Enter
  // presses DEFAULT_BUTTON: the choice that loses nothing.
  virtual int choose(const QString& caption, const QString& text, const QStringList& buttons,
                     int defaultButton) = 0;
  // One item of a list; its index, or -1 when cancelled.
  virtual int pickItem(const QString& caption, const QString& text, const QStringList& items) = 0;
  // The chosen path, or empty when cancelled.
  virtual QString saveFileName(const FileDialogSpec& spec) = 0;
  virtual QString openFileName(const FileDialogSpec& spec) = 0;
  virtual void beep() = 0;
};

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget* owner) { owner_ = owner; }  // the window, once it is made
  void message(const QString& caption, const QString& text) override;
  bool question(const QString& caption, const QString& text) override;
  void error(const QString& text) override;
  int choose(const QString& caption, const QString& text, const QStringList& buttons,
             int defaultButton) override;
  int pickItem(const QString& caption, const QString& text, const QStringList& items) override;
  QString saveFileName(const FileDialogSpec& spec) override;
  QString openFileName(const FileDialogSpec& spec) override;
  void beep() override;

 private:
  QWidget* owner_;
};

}  // namespace dravo
