#include "window/pages/settings_page.h"

#include <QSignalBlocker>

#include "core/registers/bits.h"
#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

SettingsPage::SettingsPage(const SettingsControls& controls, BenchModel& model, QWidget& window)
    : c_(controls), m_(model), window_(window) {
  NacteniKon.onTick([this] { NacteniKonTimer(); });
  connect(&m_, &BenchModel::screenImageReplaced, this, [this](const ImageChangeSteps& steps) {
    if (steps.replacesScreenImage) RegistersToControls();
    if (steps.showsReadNotice) showReadNotice();
  });
  connect(&m_, &BenchModel::statusBitsChanged, this, &SettingsPage::showStatusBits);
  bindEditor();
  bindCommands();
}

void SettingsPage::bindEditor() {
  for (std::size_t i = 0; i < EditBoxRows.size(); ++i) {
    QLineEdit* edit = c_.editBoxes[i];
    const int number = EditBoxRows[i].registerNumber;
    connect(edit, &QLineEdit::textChanged, this, [this, edit, number] { editBoxChanged(edit, number); });
    edit->setProperty("enterMovesTo", QVariant::fromValue<QObject*>(c_.named(EditBoxRows[i].enterMovesTo)));
  }
  for (std::size_t i = 0; i < SpinEditRows.size(); ++i) {
    connect(c_.spinEdits[i], &QSpinBox::valueChanged, this, [this, i] { spinEditChanged(i); });
    c_.spinEdits[i]->setProperty("enterMovesTo", QVariant::fromValue<QObject*>(c_.zapisz[i]));
  }
}

void SettingsPage::bindCommands() {
  void (SettingsPage::*handlers[])() = {&SettingsPage::Button1Click, &SettingsPage::Button2Click,
                                        &SettingsPage::Button3Click, &SettingsPage::Button4Click,
                                        &SettingsPage::Button5Click, &SettingsPage::Button6Click};
  for (std::size_t i = 0; i < c_.commands.size(); ++i)
    connect(c_.commands[i], &QPushButton::clicked, this, handlers[i]);
  // The nineteen "zapisz" buttons send their spin edit's value, as shown, to its address.
  for (std::size_t i = 0; i < SpinEditRows.size(); ++i) {
    connect(c_.zapisz[i], &QPushButton::clicked, this, [this, i] {
      const SpinEditRow& row = SpinEditRows[i];
      c_.spinEdits[i]->interpretText();  // a value still being typed is finished first, under its rules
      QueueRegisterWrite(singleWriteAddress(row.registerNumber), storedByte(row, c_.spinEdits[i]->value()));
    });
  }
}

void SettingsPage::editBoxChanged(QLineEdit* edit, int registerNumber) {
  const EditVerdict verdict = judgeByteText(edit->text().toStdString());
  if (verdict.beep) m_.prompter.beep();
  if (verdict.replaceText) edit->setText(QString::fromStdString(*verdict.replaceText));  // runs again
  if (!verdict.store) return;
  m_.image.block()[registerNumber] = static_cast<std::uint8_t>(*verdict.store);
  emit m_.screenImageChanged();  // the lambda threshold places its markers
}

SpinEdit* SettingsPage::spinOfRegister(int registerNumber) const {
  return c_.spinEdits[static_cast<std::size_t>(spinEditRowForRegister(registerNumber) - SpinEditRows.data())];
}

void SettingsPage::spinEditChanged(std::size_t index) {
  const SpinEditRow& row = SpinEditRows[index];
  SpinEdit* spin = c_.spinEdits[index];
  const int value = spin->value();
  if (row.side != PairSide::None) {
    // A position pair never crosses: the changed edit walks back to its partner, one step at
    // a time, each step running this handler again.
    const int otherValue = spinOfRegister(row.partnerRegister)->value();
    const int upper = row.side == PairSide::Upper ? value : otherValue;
    const int lower = row.side == PairSide::Upper ? otherValue : value;
    if (upper < lower) return spin->setValue(row.side == PairSide::Upper ? value + 1 : value - 1);
  }
  m_.image.block()[row.registerNumber] = storedByte(row, value);
  emit m_.screenImageChanged();  // a TPS threshold moves the markers and the region
}

// The sixteen position and speed edits are set without their rules, so loading never changes
// a register; a crossed pair is shown crossed. The TPS thresholds go first.
void SettingsPage::RegistersToControls() {
  const RegisterBlock& block = m_.image.block();
  std::vector<std::unique_ptr<QSignalBlocker>> detached;
  for (std::size_t i = 0; i < SpinEditRows.size(); ++i)
    if (!isTpsThreshold(SpinEditRows[i]))
      detached.push_back(std::make_unique<QSignalBlocker>(c_.spinEdits[i]));
  for (std::size_t i = 0; i < EditBoxRows.size(); ++i)
    c_.editBoxes[i]->setText(QString::number(block[EditBoxRows[i].registerNumber]));
  showStatusBits();
  for (bool thresholds : {true, false})
    for (std::size_t i = 0; i < SpinEditRows.size(); ++i)
      if (isTpsThreshold(SpinEditRows[i]) == thresholds)
        c_.spinEdits[i]->setValue(shownValue(SpinEditRows[i], block[SpinEditRows[i].registerNumber]));
}

void SettingsPage::showStatusBits() {
  const RegisterBlock& block = m_.image.block();
  c_.STAVJ->setText(QString::fromStdString(BitText(block[reg::STAVJ])));
  c_.TPSST->setText(QString::fromStdString(BitText(block[reg::TPSST])));
  c_.LAMST->setText(QString::fromStdString(BitText(block[reg::LAMST])));
}

void SettingsPage::showReadNotice() {
  c_.Nacteni->setVisible(true);
  if (c_.Nacteni1) c_.Nacteni1->setVisible(true);  // the status page, once built
  NacteniKon.enable();
}

void SettingsPage::statusPageBuilt() { c_.Nacteni1->setVisible(!c_.Nacteni->isHidden()); }

void SettingsPage::NacteniKonTimer() {
  NacteniKon.disable();
  c_.Nacteni->setVisible(false);
  if (c_.Nacteni1) c_.Nacteni1->setVisible(false);
}

void SettingsPage::Button1Click() {
  if (m_.ask.refuseWithoutLink() || m_.ask.refuseWholeSend())
    return;  // an image never filled would wipe the unit
  m_.engine.sendRegisterBlock();
}

void SettingsPage::Button2Click() {
  if (!m_.ask.refuseWithoutLink()) m_.engine.readRegisters();
}

void SettingsPage::Button3Click() { window_.close(); }

// STAVJ is built from the unit's own when the copy goes out.
void SettingsPage::Button4Click() {
  if (m_.ask.refuseWithoutLink()) return;
  if (!m_.engine.unitImageKnown()) {
    const AskedAbout asked = m_.ask.askedAbout();
    const bool yes = m_.prompter.question(text(WindowMsg::Caution), text(WindowMsg::EepromUnknown));
    if (!m_.ask.answerStillHolds(asked)) return Button4Click();
    if (!yes) return;
  }
  if (!m_.ask.readyForEepromCopy()) return;
  m_.engine.copyRamToEeprom();  // the warning ends with the read-back after it
}

void SettingsPage::Button5Click() {
  if (m_.ask.refuseWithoutLink()) return;
  const AskedAbout asked = m_.ask.askedAbout();
  const bool yes =
      m_.prompter.question(windowText(QT_TRANSLATE_NOOP("Window", "Pozor !!!")),
                           windowText(QT_TRANSLATE_NOOP("Window", "Opravdu provést tovární RESET ?")));
  if (!m_.ask.answerStillHolds(asked)) return Button5Click();  // asked about the unit behind the cable now
  if (yes) m_.engine.factoryReset();
}

// The EEPROM's values come back over the screen's: unsent changes are dropped, or kept as
// unsent changes over them, as the technician says.
void SettingsPage::Button6Click() {
  if (m_.ask.refuseWithoutLink()) return;
  if (const std::size_t unsent = m_.image.unsentCount(); unsent > 0) {
    const AskedAbout asked = m_.ask.askedAbout();
    const int pressed = m_.prompter.choose(
        text(WindowMsg::Caution), text(WindowMsg::EepromToRamUnsent, {std::to_string(unsent)}),
        {text(WindowMsg::EepromToRamDrop), text(WindowMsg::EepromToRamKeep), text(WindowMsg::EepromCancel)},
        1);  // Enter keeps the changes
    if (!m_.ask.answerStillHolds(asked)) return Button6Click();
    if (pressed != 0 && pressed != 1) return;
    if (pressed == 0)
      m_.changeImage({ImageSource::UnitsImageTaken});  // the read-back shows the EEPROM's alone
  }
  m_.engine.copyEepromToRam();
}

// A single write to a unit whose settings are not known could land in another unit.
void SettingsPage::QueueRegisterWrite(std::uint8_t address, std::uint8_t value) {
  if (m_.ask.refuseWithoutLink()) return;
  if (!m_.engine.unitImageKnown())
    return m_.prompter.message(text(WindowMsg::Caution), text(WindowMsg::WriteRefusedUnknown));
  m_.engine.queueRegisterWrite(address, value);
}

}  // namespace dravo
