// The unsent marks: a frame around each control whose register differs from what the unit
// holds, and the status line's word on edits not sent, not burned into the EEPROM, or a unit
// whose settings are not known. They follow the model's image and the unit's news.
#pragma once

#include <QObject>

#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class EditTracking : public QObject {
 public:
  EditTracking(const FormControls& controls, BenchModel& model);
  void refreshEditMarks();

 private:
  const FormControls& controls_;
  BenchModel& m_;
};

}  // namespace dravo
