/*
 * Answers the Prompter interface with modal Qt dialogs. Each call builds its dialog on the stack
 * over owner_, blocks in exec() while events go on being handled, and turns the outcome into a
 * plain value. Opening and saving share runFileDialog and differ only in the accept mode.
 */
#include "toolkit/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace dravo {

void QtPrompter::message(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner_);
  box.exec();
}

bool QtPrompter::question(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::No);
  // Esc counts as No, so only a pressed Yes gives true.
  return box.exec() == QMessageBox::Yes;
}

void QtPrompter::error(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, owner_);
  box.exec();
}

int QtPrompter::choose(const QString& caption, const QString& text, const QStringList& buttons,
                       int defaultButton) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, owner_);
  std::vector<QPushButton*> added;
  // The last button alone gets the reject role, which makes it the one Esc presses: of three
  // buttons, 0 and 1 accept, and Esc answers 2.
  for (int i = 0; i < buttons.size(); ++i)
    added.push_back(box.addButton(
        buttons[i], i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
  // An index outside the list sets no default here and leaves the choice to Qt.
  if (defaultButton >= 0 && defaultButton < buttons.size())
    box.setDefaultButton(added[static_cast<std::size_t>(defaultButton)]);
  box.exec();
  // With buttons of the caller's own, exec() returns no usable index, so the pressed button is
  // looked up by its pointer in the order of adding.
  for (std::size_t i = 0; i < added.size(); ++i)
    if (box.clickedButton() == added[i]) return static_cast<int>(i);
  return -1;
}

int QtPrompter::pickItem(const QString& caption, const QString& text, const QStringList& items) {
  bool ok = false;
  // The list opens on its last item and cannot be edited, so the picked text is one of the items;
  // ok tells a cancel from a choice.
  const QString picked = QInputDialog::getItem(owner_, caption, text, items, items.size() - 1, false, &ok);
  return ok ? static_cast<int>(items.indexOf(picked)) : -1;
}

namespace {
// The chosen path, or empty when cancelled.
QString runFileDialog(QWidget* owner, const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
  QFileDialog d(owner, spec.title, spec.folder, spec.filter);
  d.setAcceptMode(mode);  // a save asks before it overwrites
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::AnyFile);  // the name chosen to open need not exist
  // Completes a name typed without an extension: with "txt", "log" becomes "log.txt".
  if (!spec.defaultExtension.isEmpty()) d.setDefaultSuffix(spec.defaultExtension);
  if (!spec.fileName.isEmpty()) d.selectFile(spec.fileName);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().first();
}
}  // namespace

QString QtPrompter::saveFileName(const FileDialogSpec& spec) {
  return runFileDialog(owner_, spec, QFileDialog::AcceptSave);
}

QString QtPrompter::openFileName(const FileDialogSpec& spec) {
  return runFileDialog(owner_, spec, QFileDialog::AcceptOpen);
}

void QtPrompter::beep() { QApplication::beep(); }

}  // namespace dravo
