// Commands that move the register image between the tool and the unit, and the wiring of
// every button of the window to its handler.
#include <QListWidget>

#include "core/registers/bits.h"
#include "core/registers/register_rules.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

void Form2::bindCommands() {
  struct Binding {
    const char* button;
    void (Form2::*handler)();
  };
  const Binding bindings[] = {
      {"Button1", &Form2::Button1Click},   {"Button2", &Form2::Button2Click},
      {"Button3", &Form2::Button3Click},   {"Button4", &Form2::Button4Click},
      {"Button5", &Form2::Button5Click},   {"Button6", &Form2::Button6Click},
      {"Button23", &Form2::Button23Click}, {"Button24", &Form2::Button24Click},
      {"Button25", &Form2::Button25Click}, {"Button26", &Form2::Button26Click},
      {"Button27", &Form2::Button27Click}, {"Button28", &Form2::Button28Click},
      {"Button32", &Form2::Button32Click}, {"Button33", &Form2::Button33Click},
      {"Button34", &Form2::Button34Click},
  };
  for (const auto& b : bindings)
    connect(control<QPushButton>(b.button), &QPushButton::clicked, this, b.handler);
  addReportButton();

  // The nineteen "zapisz" buttons send their spin edit's value, as shown, to its address.
  for (const SpinEditRow& row : SpinEditRows) {
    connect(control<QPushButton>(row.button), &QPushButton::clicked, this, [this, &row] {
      auto* spin = control<SpinEdit>(row.control);
      spin->interpretText();  // a value still being typed is finished first, under its rules
      QueueRegisterWrite(singleWriteAddress(row.registerNumber), storedByte(row, spin->value()));
    });
  }
  connect(control<QListWidget>("FLB"), &QListWidget::itemDoubleClicked, this, &Form2::FLBDblClick);
  connect(control<QLineEdit>("STacho"), &QLineEdit::textChanged, this, &Form2::STachoChange);
}

void Form2::Button1Click() {
  if (refuseWithoutLink() || refuseWholeSend()) return;  // an image never filled would wipe the unit
  engine_->sendRegisterBlock();
}

void Form2::Button2Click() {
  if (!refuseWithoutLink()) engine_->readRegisters();
}

void Form2::Button3Click() { close(); }

// STAVJ is built from the unit's own when the copy goes out (eepromCopyStavj).
void Form2::Button4Click() {
  if (refuseWithoutLink()) return;
  if (!engine_->unitImageKnown() && !prompter_->question(QString::fromStdString(message(Msg::Caution)),
                                                         QString::fromStdString(message(Msg::EepromUnknown))))
    return;
  if (!readyForEepromCopy()) return;
  engine_->copyRamToEeprom();  // the warning ends with the read-back after it
}

void Form2::Button5Click() {
  if (refuseWithoutLink()) return;
  if (prompter_->question(QStringLiteral("Pozor !!!"), QStringLiteral("Opravdu provést tovární RESET ?")))
    engine_->factoryReset();
}

// The EEPROM's values come back over the screen's: unsent changes are dropped, or kept as
// unsent changes over them, as the technician says.
void Form2::Button6Click() {
  if (refuseWithoutLink()) return;
  const std::size_t unsent = memory_.unsentRegisters(RegisterBlock_.bytes()).size();
  if (unsent > 0) {
    const int pressed =
        prompter_->choose(QString::fromStdString(message(Msg::Caution)),
                          QString::fromStdString(message(Msg::EepromToRamUnsent, {std::to_string(unsent)})),
                          {QString::fromStdString(message(Msg::EepromToRamDrop)),
                           QString::fromStdString(message(Msg::EepromToRamKeep)),
                           QString::fromStdString(message(Msg::EepromCancel))});
    if (pressed != 0 && pressed != 1) return;
    if (pressed == 0) {
      memory_.takeUnitsImage(RegisterBlock_);  // the read-back then shows the EEPROM's alone
      RegistersToControls();
      refreshEditMarks();
    }
  }
  engine_->copyEepromToRam();
}

void Form2::QueueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  if (!refuseWithoutLink()) engine_->queueRegisterWrite(address, value);
}

void Form2::NacteniKonTimer() {
  NacteniKon.disable();
  control("Nacteni")->setVisible(false);
  control("Nacteni1")->setVisible(false);
}

}  // namespace dravo
