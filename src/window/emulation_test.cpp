// The lambda-emulation test: start and stop, and the result codes the unit reports.
#include "window/main_window.h"

namespace dravo {

namespace {
const QString kStop = QStringLiteral("Přeruš emulace");
const QString kStartIdle = QStringLiteral("Spusť emulace volnoběh");
const QString kStartLoadAfterIdle = QStringLiteral("Spusť emulace zvyšené");
const QString kStartLoad = QStringLiteral("Spusť emulace zvýšené");
}  // namespace

void Form2::Button27Click() {
  auto* pressed = control<QPushButton>("Button27");
  if (engine_->emulationRunning()) return stopEmulation(pressed);
  if (refuseWithoutLink()) return;
  engine_->startEmulation(EmulateIdle);
  pressed->setText(kStop);
}

void Form2::Button32Click() {
  auto* pressed = control<QPushButton>("Button32");
  if (engine_->emulationRunning()) return stopEmulation(pressed);
  if (refuseWithoutLink()) return;
  engine_->startEmulation(EmulateLoad);
  pressed->setText(kStop);
}

// The captions of a test that does not run.
void Form2::showEmulationStopped() {
  control<QPushButton>("Button27")->setText(kStartIdle);
  control<QPushButton>("Button32")->setText(kStartLoad);
}

// Stopping by hand sends nothing to the unit.
void Form2::stopEmulation(QPushButton* pressed) {
  engine_->stopEmulation();
  control<QPushButton>("Button27")->setText(kStartIdle);
  control<QPushButton>("Button32")
      ->setText(pressed->objectName() == QLatin1String("Button27") ? kStartLoadAfterIdle : kStartLoad);
}

void Form2::ShowEmulationResult(const EmulationOutcome& outcome) {
  control<QLabel>("EmText")->setText(
      QString::fromStdString(settings_.EmulationNames[static_cast<std::size_t>(outcome.code)]));
  control<QLabel>("EmHex")->setText(QString::fromStdString(outcome.hex));
  if (outcome.ends) {
    control<QPushButton>("Button27")->setText(kStartIdle);
    control<QPushButton>("Button32")->setText(kStartLoad);
  }
}

}  // namespace dravo
