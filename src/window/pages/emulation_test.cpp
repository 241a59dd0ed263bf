#include "window/pages/emulation_test.h"

#include "qt/qt_text.h"
#include "toolkit/text_fit.h"

namespace dravo {

namespace {
// Asked for each time: the language is chosen after the program starts.
QString stopCaption() { return windowText(QT_TRANSLATE_NOOP("Window", "Přeruš emulace")); }
QString startIdleCaption() { return windowText(QT_TRANSLATE_NOOP("Window", "Spusť emulace volnoběh")); }
QString startLoadAfterIdleCaption() {
  return windowText(QT_TRANSLATE_NOOP("Window", "Spusť emulace zvyšené"));
}
QString startLoadCaption() { return windowText(QT_TRANSLATE_NOOP("Window", "Spusť emulace zvýšené")); }
}  // namespace

EmulationTest::EmulationTest(const StatusControls& controls, BenchModel& model)
    : c_(controls), m_(model), engine_(model.engine), settings_(model.settings) {
  connect(&m_.unit, &UnitNews::emulationResult, this, &EmulationTest::ShowEmulationResult);
  connect(&m_.unit, &UnitNews::anotherUnit, this, &EmulationTest::showStopped);
  connect(&m_.unit, &UnitNews::lineClosed, this, &EmulationTest::showStopped);
  connect(c_.Button27, &QPushButton::clicked, this, &EmulationTest::Button27Click);
  connect(c_.Button32, &QPushButton::clicked, this, &EmulationTest::Button32Click);
}

void EmulationTest::Button27Click() { start(c_.Button27, EmulateIdle); }
void EmulationTest::Button32Click() { start(c_.Button32, EmulateLoad); }

void EmulationTest::start(QPushButton* pressed, std::uint8_t mode) {
  if (engine_.emulationRunning()) return stop(pressed);
  if (m_.ask.refuseWithoutLink()) return;
  engine_.startEmulation(mode);
  pressed->setText(stopCaption());
  fitText(*pressed);
}

void EmulationTest::showStopped() {
  c_.Button27->setText(startIdleCaption());
  c_.Button32->setText(startLoadCaption());
  fitCaptions();
}

void EmulationTest::fitCaptions() {
  fitText(*c_.Button27);
  fitText(*c_.Button32);
}

void EmulationTest::stop(QPushButton* pressed) {
  engine_.stopEmulation();
  c_.Button27->setText(startIdleCaption());
  c_.Button32->setText(pressed == c_.Button27 ? startLoadAfterIdleCaption() : startLoadCaption());
  fitCaptions();
}

void EmulationTest::ShowEmulationResult(const EmulationOutcome& outcome) {
  c_.EmText->setText(
      QString::fromStdString(settings_.EmulationNames[static_cast<std::size_t>(outcome.code)]));
  c_.EmHex->setText(QString::fromStdString(outcome.hex));
  if (outcome.ends) showStopped();
}

}  // namespace dravo
