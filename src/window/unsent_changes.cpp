// Changes the unit does not hold yet: marked on screen and counted in the status line, and
// asked about before they would be lost. Whole-block sends need an image worth sending.
#include <QCloseEvent>

#include "core/registers/register_rules.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}

// The control that shows a register, if one does.
const char* controlOf(int registerNumber) {
  if (const SpinEditRow* row = spinEditRowForRegister(registerNumber)) return row->control;
  for (const EditBoxRow& row : EditBoxRows)
    if (row.registerNumber == registerNumber) return row.control;
  static const char* const kProm[4] = {"Prom29", "Prom30", "Prom31", "Prom32"};
  if (registerNumber >= reg::Prom29 && registerNumber <= reg::Prom32)
    return kProm[registerNumber - reg::Prom29];
  return nullptr;
}

const QString kUnsentFrame = QStringLiteral("border: 2px solid rgb(255, 128, 0);");
}  // namespace

void Form2::refreshEditMarks() {
  const std::vector<int> unsent = memory_.unsentRegisters(RegisterBlock_.bytes());
  for (int n = 2; n <= 32; ++n) {
    const char* name = controlOf(n);
    if (!name) continue;
    QWidget* w = control(name);
    const bool mark = std::find(unsent.begin(), unsent.end(), n) != unsent.end();
    if (w->property("unsent").toBool() == mark) continue;
    w->setProperty("unsent", mark);
    w->setStyleSheet(mark ? kUnsentFrame : QString());
  }
  QStringList parts;
  if (!unsent.empty()) parts << text(Msg::EditUnsent, {std::to_string(unsent.size())});
  if (memory_.unburned()) parts << text(Msg::EditUnburned);
  if (!engine_->unitImageKnown()) parts << text(Msg::UnitUnknown);
  editStatus_->setText(parts.join(QStringLiteral("  ·  ")));
}

// An image never filled would wipe the unit; one sent while the unit's own is not known
// would overwrite settings nobody has seen.
bool Form2::refuseWholeSend() {
  if (!memory_.mayBeSentWhole()) {
    prompter_->message(text(Msg::Caution), text(Msg::SendNeedsImage));
    return true;
  }
  if (engine_->unitImageKnown()) return false;
  prompter_->message(text(Msg::Caution), text(Msg::SendRefusedUnknown));
  return true;
}

// Asked only when something would be lost: "Konec" still closes at once otherwise.
bool Form2::confirmClose() {
  const std::size_t unsent = memory_.unsentRegisters(RegisterBlock_.bytes()).size();
  if (unsent > 0)
    return prompter_->question(text(Msg::CloseCaption), text(Msg::CloseUnsent, {std::to_string(unsent)}));
  if (memory_.unburned()) return prompter_->question(text(Msg::CloseCaption), text(Msg::CloseUnburned));
  return true;
}

void Form2::closeEvent(QCloseEvent* event) {
  if (!closing_ && !confirmClose()) return event->ignore();
  FormClose();
  event->accept();
}

// Before a command that uses what the unit holds: unsent changes are sent first (the whole
// block, queued), or left out, or the command is not done. The question and its three
// buttons (send, without, cancel) are the command's own.
Form2::UnsentChoice Form2::askAboutUnsent(Msg question, Msg send, Msg without, Msg cancel) {
  const std::size_t unsent = memory_.unsentRegisters(RegisterBlock_.bytes()).size();
  if (unsent == 0) return UnsentChoice::None;
  const int pressed = prompter_->choose(text(Msg::Caution), text(question, {std::to_string(unsent)}),
                                        {text(send), text(without), text(cancel)});
  if (pressed == 1) return UnsentChoice::Without;
  if (pressed != 0 || refuseWholeSend()) return UnsentChoice::Stop;
  engine_->sendRegisterBlock();
  return UnsentChoice::Sent;
}

// RAM to EEPROM copies what the unit's RAM holds: unsent changes would be left out.
bool Form2::readyForEepromCopy() {
  return askAboutUnsent(Msg::EepromUnsent, Msg::EepromSendFirst, Msg::EepromWithout, Msg::EepromCancel) !=
         UnsentChoice::Stop;  // after a send the copy is queued behind it
}

}  // namespace dravo
