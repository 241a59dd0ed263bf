// The lambda-emulation test on the status page: start and stop, and the result codes the
// unit reports.
#pragma once

#include <QObject>

#include "core/emulation/emulation_codes.h"
#include "core/link/link_engine.h"
#include "core/settings/settings.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class EmulationTest : public QObject {
 public:
  EmulationTest(const StatusControls& controls, BenchModel& model);
  void Button27Click();  // idle
  void Button32Click();  // load
  void ShowEmulationResult(const EmulationOutcome& outcome);
  void showStopped();  // the captions of a test that does not run

 private:
  void fitCaptions();  // captions longer than the buttons made to fit
  void start(QPushButton* pressed, std::uint8_t mode);
  void stop(QPushButton* pressed);  // by hand: nothing goes to the unit

  const StatusControls& c_;
  BenchModel& m_;
  LinkEngine& engine_;
  const Settings& settings_;
};

}  // namespace dravo
