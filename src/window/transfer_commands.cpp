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
  if (refuseWholeSend()) return;  // an image never filled would wipe the unit
  memory_.sentToRam();
  engine_->sendRegisterBlock();
}

void Form2::Button2Click() { engine_->readRegisters(); }

void Form2::Button3Click() { close(); }

// STAVJ is built from the unit's own when the copy goes out (eepromCopyStavj).
void Form2::Button4Click() {
  if (!engine_->unitImageKnown() && !prompter_->question(QString::fromStdString(message(Msg::Caution)),
                                                         QString::fromStdString(message(Msg::EepromUnknown))))
    return;
  if (!readyForEepromCopy()) return;
  memory_.copiedToEeprom();
  engine_->copyRamToEeprom();
}

void Form2::Button5Click() {
  if (prompter_->question(QStringLiteral("Pozor !!!"), QStringLiteral("Opravdu provést tovární RESET ?")))
    engine_->factoryReset();
}

void Form2::Button6Click() { engine_->copyEepromToRam(); }

void Form2::QueueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  memory_.sentToRam();
  engine_->queueRegisterWrite(address, value);
}

void Form2::NacteniKonTimer() {
  NacteniKon.disable();
  control("Nacteni")->setVisible(false);
  control("Nacteni1")->setVisible(false);
}

}  // namespace dravo
