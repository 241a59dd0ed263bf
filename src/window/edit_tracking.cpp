#include "window/edit_tracking.h"

#include <QStringList>
#include <algorithm>

#include "qt/qt_text.h"
#include "window/toolkit/termination.h"

namespace dravo {

void EditTracking::refreshEditMarks() {
  const std::vector<int> unsent = image_.memory().unsentRegisters(image_.block().bytes());
  for (int n = 2; n <= 32; ++n) {
    QWidget* w = controlOfRegister(controls_, n);
    if (!w) continue;
    const bool mark = std::find(unsent.begin(), unsent.end(), n) != unsent.end();
    if (w->property("unsent").toBool() == mark) continue;
    setUnsentFrame(w, mark);
  }
  QStringList parts;
  if (!unsent.empty()) parts << text(Msg::EditUnsent, {std::to_string(unsent.size())});
  if (image_.memory().unburned()) parts << text(Msg::EditUnburned);
  if (!engine_.unitImageKnown()) parts << text(Msg::UnitUnknown);
  controls_.statusLine.edits->setText(parts.join(QStringLiteral("  ·  ")));
}

// An image never filled would wipe the unit; one sent while the unit's own is not known
// would overwrite settings nobody has seen.
bool EditTracking::refuseWholeSend() {
  if (!image_.memory().mayBeSentWhole()) {
    prompter_.message(text(Msg::Caution), text(Msg::SendNeedsImage));
    return true;
  }
  if (engine_.unitImageKnown()) return false;
  prompter_.message(text(Msg::Caution), text(Msg::SendRefusedUnknown));
  return true;
}

// "Konec" still closes at once when nothing would be lost.
bool EditTracking::confirmClose() {
  if (TerminationWatch::insisted()) return true;  // a signal again while the question waited
  const std::size_t unsent = image_.unsentCount();
  if (unsent > 0)
    return prompter_.question(text(Msg::CloseCaption), text(Msg::CloseUnsent, {std::to_string(unsent)}));
  if (image_.memory().unburned())
    return prompter_.question(text(Msg::CloseCaption), text(Msg::CloseUnburned));
  return true;
}

EditTracking::UnsentChoice EditTracking::askAboutUnsent(Msg question, Msg send, Msg without, Msg cancel) {
  const std::size_t unsent = image_.unsentCount();
  if (unsent == 0) return UnsentChoice::None;
  const int pressed = prompter_.choose(text(Msg::Caution), text(question, {std::to_string(unsent)}),
                                       {text(send), text(without), text(cancel)}, 0);
  if (pressed == 1) return UnsentChoice::Without;
  if (pressed != 0 || refuseWholeSend()) return UnsentChoice::Stop;
  engine_.sendRegisterBlock();
  return UnsentChoice::Sent;
}

// RAM to EEPROM copies what the unit's RAM holds: unsent changes would be left out.
bool EditTracking::readyForEepromCopy() {
  return askAboutUnsent(Msg::EepromUnsent, Msg::EepromSendFirst, Msg::EepromWithout, Msg::EepromCancel) !=
         UnsentChoice::Stop;  // after a send the copy is queued behind it
}

}  // namespace dravo
