#include "window/image_changes.h"

#include "core/configfiles/backups.h"
#include "qt/qt_text.h"
#include "window/compare_dialog.h"
#include "window/edit_tracking.h"
#include "window/live_readout_view.h"
#include "window/settings_page.h"
#include "window/status_page.h"

namespace dravo {

ImageChanges::Applied ImageChanges::apply(const ImageChange& change) {
  const ImageChangeSteps steps = stepsFor(change.source);
  Applied applied;
  if (steps.keptAsRestorePoint) {
    applied.restorePointKept = keepRestorePoint(change.read->block);  // before anything can change it
    unitReadAt_ = QDateTime::currentDateTime();
  }
  applied.taken = p_.image.change(change).taken;
  show(steps);
  if (applied.taken.otherUnit) tellOtherUnit(applied.taken);
  if (applied.taken.fileDiffers) askAboutFile(applied.taken.fileDiffer);
  if (applied.taken.keptAside) p_.notices.show(text(Msg::OtherUnitRead), 10000);
  return applied;
}

// When the screen image is not replaced, the controls are left as they are, but the readout and
// the edit marks are still refreshed. The marks come last, after the controls hold the new values.
void ImageChanges::show(const ImageChangeSteps& steps) {
  if (steps.replacesScreenImage) {
    p_.settingsPage.RegistersToControls();
    p_.statusPage.showImage();
  }
  p_.readout.imageChanged();
  if (steps.showsReadNotice) p_.settingsPage.showReadNotice();
  p_.edits.refreshEditMarks();
}

void ImageChanges::leavePlayback() {
  p_.image.leavePlayback();
  p_.readout.imageChanged();
}

// False when the block could not be written: the unit's settings are not kept. The work goes
// on: the technician is told in the status line, without a box.
bool ImageChanges::keepRestorePoint(std::span<const std::uint8_t, BlockLength> block) {
  BackupFolder backups(p_.options.dataFolder().toStdString() + "/zaloha");
  const BackupFolder::Outcome kept = backups.keep(block, BackupFolder::stampNow());
  // The callback hears only of a file newly kept. A result that is neither Kept nor Failed still
  // counts as success, without a call.
  if (kept.result == BackupFolder::Result::Kept && restorePointKept) restorePointKept(kept.path);
  if (kept.result != BackupFolder::Result::Failed) return true;
  p_.notices.show(text(Msg::BackupFailed, {backups.folder(), kept.error}), 10000);
  return false;
}

// Said in a box after the event that brought the block: the link is not held by it.
void ImageChanges::tellOtherUnit(const BlockTaken& taken) {
  const std::vector<int>& differ = taken.differ;
  const bool elsewhere = taken.changedElsewhere;
  const auto& unit = p_.image.memory().ram();
  const std::string lines =
      taken.previousUnit && unit
          ? registerValueLines(Msg::DifferLine, valuesOf(differ, *taken.previousUnit, *unit),
                               p_.settings.RegisterNames)
          : std::string();
  const QString said = differ.empty() ? text(Msg::OtherUnitSameSettings)
                                      : text(elsewhere ? Msg::ChangedElsewhere : Msg::OtherUnit,
                                             {std::to_string(differ.size()), lines});
  const QString caption = text(elsewhere ? Msg::ChangedElsewhereCaption : Msg::OtherUnitCaption);
  p_.prompter.beep();
  p_.notices.askAfterThisEvent([this, caption, said] { p_.prompter.message(caption, said); });
}

// Kept: the differences stay framed as unsent. Taken: the unit's block replaces the file.
void ImageChanges::askAboutFile(const std::vector<int>& differ) {
  const auto& unit = p_.image.memory().ram();
  if (!unit) return;
  // The text is built now, not in the callback, so it describes the images as they were when the
  // difference was found.
  const QString asked =
      text(Msg::FileDiffers,
           {std::to_string(differ.size()),
            registerValueLines(Msg::DifferLine, valuesOf(differ, p_.image.block().bytes(), *unit),
                               p_.settings.RegisterNames)});
  p_.notices.askAfterThisEvent([this, asked] {
    const int pressed = p_.prompter.choose(text(Msg::FileDiffersCaption), asked,
                                           {text(Msg::FileDiffersTake), text(Msg::FileDiffersKeep)},
                                           1);  // Enter keeps the file and its edits
    // Only button 0, Take, goes on; any other answer leaves the image untouched.
    if (pressed != 0) return;
    apply({ImageSource::UnitsImageTaken});
    // Called after apply(), so the listener finds the unit's settings already on the screen.
    if (unitsImageTaken) unitsImageTaken();
  });
}

void ImageChanges::CompareClick() {
  if (!compareDialog_) {
    CompareSources sources{[this] { return imageOf(p_.image.block()); },
                           [this] { return p_.image.memory().ram(); },
                           [this] { return p_.image.memory().beforeInterruption(); },
                           [this](const RegisterImage& image, ImageSource source) {
                             apply({source, image});
                           },
                           [this](auto picked) {
                             if (fromHistory) fromHistory(std::move(picked));
                           },
                           p_.settings.RegisterNames,
                           p_.options.dataFolder()};
    compareDialog_ = new CompareDialog(std::move(sources), p_.prompter, &p_.window);
  }
  static_cast<CompareDialog*>(compareDialog_)->refresh();
  compareDialog_->show();
  compareDialog_->raise();
}

}  // namespace dravo
