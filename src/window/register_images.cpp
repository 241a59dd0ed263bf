// Register images beyond load and save: a restore point of every block the unit gives, and
// the compare dialog with its readable text.
#include <QDateTime>

#include "core/configfiles/backups.h"
#include "core/registers/bits.h"
#include "core/settings/messages.h"
#include "window/compare_dialog.h"
#include "window/main_window.h"

namespace dravo {

// False when the block could not be written: the unit's settings are not kept.
bool Form2::keepBackup(std::span<const std::uint8_t, BlockLength> block) {
  BackupFolder backups(dataFolder().toStdString() + "/zaloha");
  const BackupFolder::Outcome kept = backups.keep(block, BackupFolder::stampNow());
  // The work goes on: the technician is told in the status line, without a box.
  if (kept.result != BackupFolder::Result::Failed) return true;
  showNotice(QString::fromStdString(message(Msg::BackupFailed, {backups.folder(), kept.error})), 10000);
  return false;
}

// An image from the compare dialog or a text: its registers become unsent changes.
void Form2::applyImage(const RegisterImage& image) {
  RegisterBlock_.assign(image);
  TPSRising = TestBit(RegisterBlock_[reg::TPSST], 0);
  RegistersToControls();
  HighlightLoadRegion();
  placePositionMarkers();
  refreshEditMarks();
}

void Form2::CompareClick() {
  if (!compareDialog_) {
    CompareSources sources{[this] { return imageOf(RegisterBlock_); },
                           [this] { return memory_.ram(); },
                           [this] { return memory_.beforeInterruption(); },
                           [this](const RegisterImage& image) { applyImage(image); },
                           settings_.RegisterNames,
                           dataFolder()};
    compareDialog_ = new CompareDialog(std::move(sources), *prompter_, this);
  }
  static_cast<CompareDialog*>(compareDialog_)->refresh();
  compareDialog_->show();
  compareDialog_->raise();
}

}  // namespace dravo
