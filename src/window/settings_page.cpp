// The settings page's editor: each control stores its register at once, under its rule.
#include <QSignalBlocker>

#include "core/registers/bits.h"
#include "core/registers/register_rules.h"
#include "window/main_window.h"

namespace dravo {

void Form2::bindRegisterEditor() {
  for (const EditBoxRow& row : EditBoxRows) {
    auto* edit = control<QLineEdit>(row.control);
    const bool placesMarkers = row.registerNumber == reg::HraNapLambda;
    connect(edit, &QLineEdit::textChanged, this,
            [this, edit, r = row.registerNumber, placesMarkers] { editBoxChanged(edit, r, placesMarkers); });
    edit->setProperty("enterMovesTo", QByteArray(row.enterMovesTo));
  }
  for (const SpinEditRow& row : SpinEditRows) {
    auto* spin = control<SpinEdit>(row.control);
    connect(spin, &QSpinBox::valueChanged, this, [this, name = row.control] { spinEditChanged(name); });
    spin->setProperty("enterMovesTo", QByteArray(row.button));
  }
}

void Form2::editBoxChanged(QLineEdit* edit, int registerNumber, bool placesMarkers) {
  const EditVerdict verdict = judgeByteText(edit->text().toStdString());
  if (verdict.beep) prompter_->beep();
  if (verdict.replaceText) edit->setText(QString::fromStdString(*verdict.replaceText));  // runs again
  if (!verdict.store) return;
  RegisterBlock_[registerNumber] = static_cast<std::uint8_t>(*verdict.store);
  if (placesMarkers) PlaceThresholdMarkers();
  refreshEditMarks();
}

void Form2::spinEditChanged(const char* name) {
  const SpinEditRow& row = *spinEditRowFor(name);
  auto* spin = control<SpinEdit>(name);
  const int value = spin->value();
  if (row.side != PairSide::None) {
    // A position pair never crosses: the changed edit walks back to its partner, one step at
    // a time, each step running this handler again.
    const int otherValue = control<SpinEdit>(spinEditRowForRegister(row.partnerRegister)->control)->value();
    const int upper = row.side == PairSide::Upper ? value : otherValue;
    const int lower = row.side == PairSide::Upper ? otherValue : value;
    if (upper < lower) {
      spin->setValue(row.side == PairSide::Upper ? value + 1 : value - 1);
      return;
    }
  }
  RegisterBlock_[row.registerNumber] = storedByte(row, value);
  if (isTpsThreshold(row)) {
    PlaceThresholdMarkers();
    HighlightLoadRegion();
  }
  refreshEditMarks();
}

void Form2::RegistersToControls() {
  // The sixteen position and speed edits are set without their rules, so loading never
  // changes a register; a crossed pair is shown crossed.
  std::vector<std::unique_ptr<QSignalBlocker>> detached;
  for (const SpinEditRow& row : SpinEditRows)
    if (!isTpsThreshold(row))
      detached.push_back(std::make_unique<QSignalBlocker>(control<SpinEdit>(row.control)));

  control<QLineEdit>("VychPolMotoru")->setText(QString::number(RegisterBlock_[reg::VychPolMotoru]));
  control<QLineEdit>("CasIgnLambdy")->setText(QString::number(RegisterBlock_[reg::CasIgnLambdy]));
  control<QLineEdit>("HraNapLambda")->setText(QString::number(RegisterBlock_[reg::HraNapLambda]));
  control<QLabel>("STAVJ")->setText(QString::fromStdString(BitText(RegisterBlock_[reg::STAVJ])));
  control<QLabel>("TPSST")->setText(QString::fromStdString(BitText(RegisterBlock_[reg::TPSST])));
  control<QLabel>("LAMST")->setText(QString::fromStdString(BitText(RegisterBlock_[reg::LAMST])));

  // The working copies take the new bits but for the technician's choices, which stay shown.
  statusCopies.loadStored(RegisterBlock_[reg::LAMST], RegisterBlock_[reg::TPSST]);
  showStatusButtons(statusCopies.editedLamst(), statusCopies.editedTpsst(), true);

  for (const char* name : {"TPSVol", "TPSMaly", "TPSVelky"}) {
    const SpinEditRow& row = *spinEditRowFor(name);
    control<SpinEdit>(name)->setValue(shownValue(row, RegisterBlock_[row.registerNumber]));
  }
  for (const SpinEditRow& row : SpinEditRows)
    if (!isTpsThreshold(row))
      control<SpinEdit>(row.control)->setValue(shownValue(row, RegisterBlock_[row.registerNumber]));

  showThresholdTexts();
  PlaceThresholdMarkers();
}

}  // namespace dravo
