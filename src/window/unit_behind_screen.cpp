// The unit behind the screen: every register block from the unit is kept as a restore point
// and goes to the image by the core's rules; another unit, or a file that differs from the
// unit, is said at once; a request that would overwrite the unit without a restore point, or
// while what the unit holds is not known, is asked about first.
#include <QTimer>

#include "core/registers/bits.h"
#include "core/registers/register_names.h"
#include "core/registers/register_rules.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}
}  // namespace

bool Form2::unitRegistersRead(const UnitBlockRead& read) {
  connection_.unitAnswered(nowMs());
  const bool kept = keepBackup(read.block);  // before anything can change what the unit held
  unitReadAt_ = QDateTime::currentDateTime();
  const BlockTaken taken = memory_.take(read, RegisterBlock_);
  showUnitBlock(read.purpose, taken);
  return kept;
}

void Form2::showUnitBlock(BlockPurpose purpose, const BlockTaken& taken) {
  TPSRising = TestBit(RegisterBlock_[reg::TPSST], 0);
  RegistersToControls();
  HighlightLoadRegion();
  placePositionMarkers();
  if (purpose == BlockPurpose::Asked || purpose == BlockPurpose::Emulation) {
    control("Nacteni")->setVisible(true);
    control("Nacteni1")->setVisible(true);
    NacteniKon.enable();
  }
  refreshEditMarks();
  if (taken.otherUnit) tellOtherUnit(taken.differ);
  if (taken.fileDiffers) askAboutFile(taken.differ);
}

// Said in a box after the event that brought the block: the engine is not held by it.
void Form2::tellOtherUnit(const std::vector<int>& differ) {
  const auto& before = memory_.beforeInterruption();
  const std::string lines =
      before ? registerValueLines(Msg::DifferLine, valuesOf(differ, *before, RegisterBlock_.bytes()),
                                  settings_.RegisterNames)
             : std::string();
  const QString said = text(Msg::OtherUnit, {std::to_string(differ.size()), lines});
  prompter_->beep();
  QTimer::singleShot(0, this, [this, said] { prompter_->message(text(Msg::OtherUnitCaption), said); });
}

void Form2::askAboutFile(const std::vector<int>& differ) {
  const auto& unit = memory_.ram();
  if (!unit) return;
  const QString asked = text(
      Msg::FileDiffers, {std::to_string(differ.size()),
                         registerValueLines(Msg::DifferLine, valuesOf(differ, RegisterBlock_.bytes(), *unit),
                                            settings_.RegisterNames)});
  QTimer::singleShot(0, this, [this, asked] {
    const int pressed = prompter_->choose(text(Msg::FileDiffersCaption), asked,
                                          {text(Msg::FileDiffersTake), text(Msg::FileDiffersKeep)});
    if (pressed != 0) return;  // kept: the differences stay framed as unsent
    memory_.takeUnitsImage(RegisterBlock_);
    showUnitBlock(BlockPurpose::RestorePoint, {});
  });
}

bool Form2::goOnWithoutRestorePoint(GuardedAction action, RestorePointProblem why) {
  static constexpr Msg kActions[] = {Msg::ActionSendBlock, Msg::ActionFactoryReset, Msg::ActionEepromToRam,
                                     Msg::ActionRamToEeprom};
  const std::string what = message(kActions[static_cast<int>(action)]);
  prompter_->beep();
  return prompter_->question(
      text(Msg::Caution),
      text(why == RestorePointProblem::NoAnswer ? Msg::RestorePointNoAnswer : Msg::RestorePointNotKept,
           {what}));
}

void Form2::unitImageUnknown() {
  prompter_->beep();
  refreshEditMarks();  // the status line says so while it lasts
  tellAfterThisEvent(text(Msg::UnitUnknownNotice));
}

void Form2::eepromCopyStavj(std::uint8_t stavj) {
  RegisterBlock_[reg::STAVJ] = stavj;
  control<QLabel>("STAVJ")->setText(QString::fromStdString(BitText(stavj)));
}

}  // namespace dravo
