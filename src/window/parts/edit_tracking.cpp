/*
 * Frames the controls whose registers are unsent and sums up the state in the status line. Each
 * connected signal triggers a full recomputation from the image's memory, so no list of edits is
 * kept here.
 */
#include "window/parts/edit_tracking.h"

#include <QStringList>
#include <algorithm>

#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

EditTracking::EditTracking(const FormControls& controls, BenchModel& model) : controls_(controls), m_(model) {
  connect(&m_, &BenchModel::screenImageChanged, this, &EditTracking::refreshEditMarks);
  connect(&m_.live, &LiveShown::refreshed, this, &EditTracking::refreshEditMarks);
  connect(&m_.unit, &UnitNews::mayHaveChanged, this, &EditTracking::refreshEditMarks);
  connect(&m_.unit, &UnitNews::sendsVerified, this, &EditTracking::refreshEditMarks);
}

void EditTracking::refreshEditMarks() {
  const std::vector<int> unsent = m_.image.memory().unsentRegisters(m_.image.block().bytes());
  for (int n = 2; n <= 32; ++n) {
    QWidget* w = controlOfRegister(controls_, n);
    if (!w) continue;
    const bool mark = std::find(unsent.begin(), unsent.end(), n) != unsent.end();
    // A property never set reads as false. Controls already right are skipped, as this also runs
    // on every periodic live refresh.
    if (w->property("unsent").toBool() == mark) continue;
    setUnsentFrame(w, mark);
  }
  QStringList parts;
  // Counts the whole list, including registers that have no control to frame.
  if (!unsent.empty()) parts << text(WindowMsg::EditUnsent, {std::to_string(unsent.size())});
  if (m_.image.memory().unburned()) parts << text(WindowMsg::EditUnburned);
  if (!m_.engine.unitImageKnown()) parts << text(WindowMsg::UnitUnknown);
  controls_.statusLine.edits->setText(parts.join(QStringLiteral("  ·  ")));
}

}  // namespace dravo
