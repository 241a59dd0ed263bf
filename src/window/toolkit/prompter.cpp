/*
 * Shows the application's prompts as Qt boxes and file dialogs owned by owner_. Apart from beep(),
 * each call runs its dialog with exec(), so the caller waits for the answer while events go on
 * being handled. Both file name methods share runFileDialog() and differ in the accept mode.
 */
#include "window/toolkit/prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace dravo {

void QtPrompter::message(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner_);
  box.exec();
}

bool QtPrompter::question(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, owner_);
  // Enter then answers No, and so does Escape, since No is the box's reject button; true needs a
  // deliberate Yes.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtPrompter::error(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, owner_);
  box.exec();
}

namespace {
// The chosen path, or empty when cancelled.
QString runFileDialog(QWidget* owner, const FileDialogSpec& spec, QFileDialog::AcceptMode mode) {
  QFileDialog d(owner, spec.title, spec.folder, spec.filter);
  d.setAcceptMode(mode);  // a save asks before it overwrites
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setFileMode(QFileDialog::AnyFile);  // the name chosen to open need not exist
  // Completes a name typed without a suffix: "map" with "cfg" comes back as "map.cfg".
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
