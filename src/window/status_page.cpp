// The "Lambda / TPS status" page: radio buttons edit working copies of LAMST and TPSST,
// "zapisz" confirms and sends them with the whole block, "powróć" throws them away.
#include "core/registers/bits.h"
#include "core/registers/status_bits.h"
#include "window/main_window.h"

namespace dravo {

namespace {
const char* const kPromEdits[4] = {"Prom29", "Prom30", "Prom31", "Prom32"};
}

void Form2::bindStatusPage() {
  for (const StatusRadioRule& rule : StatusRadioRules) {
    // The click rule runs whenever a button becomes checked, by the user or by code.
    connect(control<QRadioButton>(rule.button), &QRadioButton::toggled, this,
            [this, name = rule.button](bool on) {
              if (on) radioChecked(name);
            });
    // A click is the technician's choice: kept when a new block arrives.
    connect(control<QRadioButton>(rule.button), &QRadioButton::clicked, this,
            [this, &rule] { statusCopies.chosenByHand(rule); });
  }
  for (int i = 0; i < 4; ++i) {
    auto* edit = control<QLineEdit>(kPromEdits[i]);
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit, i] { editBoxChanged(edit, reg::Prom29 + i, false); });
  }
}

void Form2::radioChecked(const char* name) {
  const StatusRadioRule& rule = *statusRuleFor(name);
  statusCopies.choose(rule);
  if (rule.group == 0)
    for (int i = 0; i < 4; ++i) control(kPromEdits[i])->setEnabled(i < rule.enablesThresholds);
}

void Form2::showStatusButtons(int lamst, int tpsst, bool withDirection) {
  // Checking a button unchecks the others of its box and runs its click rule when it was
  // not checked before.
  control<QRadioButton>(modeButtonFor(lamst))->setChecked(true);
  const int enabled = thresholdsEnabledFor(lamst);
  for (int i = 0; i < 4; ++i) control(kPromEdits[i])->setEnabled(i < enabled);
  control<QRadioButton>(probeButtonFor(lamst))->setChecked(true);
  control<QRadioButton>(polarityButtonFor(lamst))->setChecked(true);
  if (withDirection) control<QRadioButton>(directionButtonFor(tpsst))->setChecked(true);
}

void Form2::showThresholdTexts() {
  for (int i = 0; i < 4; ++i)
    control<QLineEdit>(kPromEdits[i])->setText(QString::number(RegisterBlock_[reg::Prom29 + i]));
}

void Form2::ShowStatusPage() {
  showStatusButtons(statusCopies.storedLamst(), statusCopies.storedTpsst(), true);
  showThresholdTexts();
}

void Form2::Button26Click() {
  statusCopies.revertLamst();
  ShowStatusPage();
}

void Form2::Button25Click() {
  if (refuseWithoutLink() || refuseWholeSend()) return;
  statusCopies.confirm();
  RegisterBlock_[reg::LAMST] = static_cast<std::uint8_t>(statusCopies.storedLamst());
  RegisterBlock_[reg::TPSST] = static_cast<std::uint8_t>(statusCopies.storedTpsst());
  TPSRising = TestBit(RegisterBlock_[reg::TPSST], 0);
  control<QLabel>("TPSST")->setText(QString::fromStdString(BitText(RegisterBlock_[reg::TPSST])));
  control<QLabel>("LAMST")->setText(QString::fromStdString(BitText(RegisterBlock_[reg::LAMST])));
  engine_->sendRegisterBlock();
  refreshEditMarks();
}

}  // namespace dravo
