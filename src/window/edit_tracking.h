// Changes the unit does not hold yet: framed on screen and counted in the status line, and
// asked about before they would be lost. A whole-block send needs an image worth sending.
#pragma once

#include <QLabel>

#include "core/link/link_engine.h"
#include "core/settings/messages.h"
#include "core/unit/screen_image.h"
#include "window/controls.h"
#include "window/toolkit/prompter.h"

namespace dravo {

class EditTracking {
 public:
  EditTracking(const FormControls& controls, ScreenImage& image, LinkEngine& engine, Prompter& prompter)
      : controls_(controls), image_(image), engine_(engine), prompter_(prompter) {}

  void refreshEditMarks();
  bool refuseWholeSend();
  bool confirmClose();  // asked only when something would be lost

  // Before a command that uses what the unit holds: unsent changes are sent first (the whole
  // block, queued), or left out, or the command is not done. The question and its three
  // buttons (send, without, cancel) are the command's own.
  enum class UnsentChoice { None, Sent, Without, Stop };
  UnsentChoice askAboutUnsent(Msg question, Msg send, Msg without, Msg cancel);
  bool readyForEepromCopy();

 private:
  const FormControls& controls_;
  ScreenImage& image_;
  LinkEngine& engine_;
  Prompter& prompter_;
};

}  // namespace dravo
