#include "window/unit_events.h"

#include <QDate>
#include <utility>

#include "core/coach/coach_text.h"
#include "core/registers/register_names.h"
#include "qt/qt_text.h"
#include "window/window_parts.h"

namespace dravo {

namespace {
std::string dateText(ServiceDate d) {
  return QDate(d.year, d.month, d.day).toString(Qt::ISODate).toStdString();
}
}  // namespace

void UnitEvents::liveFrameAccepted(const LiveFrame& frame) {
  p_.connection.liveFrameAccepted();
  if (p_.playback.active()) return;  // a recording is on the screen
  p_.readout.ShowLiveValues(frame);
  p_.chartHistory.add(chartSample(p_.clock.nowMs(), p_.readout.live(), p_.readout.region()));
}

// What the unit drives with, while the tool knows it: its last block read, not the screen's
// unsent edits.
std::optional<RegisterImage> UnitEvents::unitImage() const {
  if (!p_.link.engine().unitImageKnown() || !p_.image.memory().ramKnown()) return std::nullopt;
  return imageOf(p_.image.unitImage());
}

// Every frame goes into a recording; one held back as noise goes nowhere else.
void UnitEvents::liveFrameTaken(const TakenFrame& taken) {
  const std::optional<RegisterImage> image = unitImage();
  p_.recording.frameTaken(taken, image);
  if (!image || !taken.shown) return;
  const int finished = p_.liveDrive.finishedDrives();
  p_.liveDrive.liveFrame(p_.clock.nowMs() - taken.ageMs, taken.frame, p_.image.unitImage(),
                         p_.image.tpsRising(), taken.emulationRunning);
  // A drive the unit's new limits ended goes into the vehicle's history with its figures.
  if (p_.liveDrive.finishedDrives() != finished)
    if (const auto drive = p_.liveDrive.finishedDrive(p_.settings.RegisterNames))
      p_.history.record(EventKind::Drive, driveEventDetail(*drive));
}

void UnitEvents::emulationCodeAccepted(const EmulationOutcome& outcome) {
  p_.emulation.ShowEmulationResult(outcome);
}

bool UnitEvents::unitRegistersRead(const UnitBlockRead& read) {
  p_.connection.unitAnswered();
  if (!unknownNotice_.isEmpty()) {
    p_.notices.withdraw(std::exchange(unknownNotice_, QString()));
    p_.notices.show(text(Msg::UnitReadAgain), 5000);
  }
  const bool kept = p_.changes.apply({sourceOf(read.purpose), {}, &read}).restorePointKept;
  p_.history.blockRead(read);  // after the restore point: a change's event names its file
  return kept;
}

// A service record is kept with the date and the mileage it writes.
void UnitEvents::unitChangeStarted(UnitChange change) {
  std::string detail;
  if (change == UnitChange::ServiceRecord)
    detail = message(Msg::HistoryServiceDetail,
                     {dateText(p_.options.todaysDate()), std::to_string(p_.diagnostics.Mileage())});
  p_.history.changeStarted(change, detail);
}

bool UnitEvents::goOnWithoutRestorePoint(GuardedAction action, RestorePointProblem why) {
  static constexpr Msg kActions[] = {Msg::ActionSendBlock, Msg::ActionFactoryReset, Msg::ActionEepromToRam,
                                     Msg::ActionRamToEeprom};
  const std::string what = message(kActions[static_cast<int>(action)]);
  p_.prompter.beep();
  return p_.prompter.question(
      text(Msg::Caution),
      text(why == RestorePointProblem::NoAnswer ? Msg::RestorePointNoAnswer : Msg::RestorePointNotKept,
           {what}));
}

// A read-back not had is said in a box; a read owed after a gap in the status line (and the
// message log), until a block comes: the unit is often just switched off.
void UnitEvents::unitImageUnknown(UnknownBecause why, bool dropped) {
  p_.history.unitMayHaveChanged();
  p_.prompter.beep();
  p_.edits.refreshEditMarks();  // the status line says so while it lasts
  if (why == UnknownBecause::ReadBackNotHad && !dropped)
    return p_.notices.tellAfterThisEvent(text(Msg::UnitUnknownNotice));
  if (!unknownNotice_.isEmpty()) p_.notices.withdraw(unknownNotice_);
  unknownNotice_ = text(dropped ? Msg::UnitReadNotHadDropped : Msg::UnitReadNotHad);
  p_.notices.show(unknownNotice_);
}

// What belonged to the unit before goes with it: its diagnostics (and the mileage a service
// record would write), its drive, its emulation test. Its vehicle goes with the block.
void UnitEvents::anotherUnit(bool dropped) {
  p_.diagnostics.forgetUnit();
  p_.liveDrive.clear();
  p_.emulation.showStopped();
  // Said in the status line too: whatever it said of the previous unit is not about this one.
  p_.notices.show(text(dropped ? Msg::OtherUnitDropped : Msg::OtherUnitCaption), 10000);
}

void UnitEvents::eepromCopyStavj(std::uint8_t stavj) {
  p_.image.block()[reg::STAVJ] = stavj;
  p_.settingsPage.showStatusBits();
}

void UnitEvents::diagnosticBlockAccepted(const DiagnosticBlock& block) {
  p_.connection.unitAnswered();
  p_.diagnostics.ShowDiagnosticBlock(block);
  p_.history.diagnosticsRead(block);
}

void UnitEvents::sendsVerified(const std::vector<RegisterMismatch>& differ) {
  p_.edits.refreshEditMarks();
  p_.report.sendsVerified();
  if (differ.empty())
    return p_.notices.show(text(Msg::SendsVerified, {std::to_string(p_.link.engine().lastCheckedCount())}),
                           5000);
  const std::string lines = registerValueLines(Msg::SendsDifferLine, differ, p_.settings.RegisterNames);
  p_.notices.tellAfterThisEvent(text(Msg::SendsDiffer, {lines}));
}

void UnitEvents::blockReadFailed(BlockKind kind, ReadFailure why) {
  const bool registers = kind == BlockKind::Registers;
  const Msg id = why == ReadFailure::NoAnswer
                     ? (registers ? Msg::NoAnswerRegisters : Msg::NoAnswerDiagnostics)
                     : (registers ? Msg::NoAgreementRegisters : Msg::NoAgreementDiagnostics);
  p_.prompter.beep();
  p_.notices.tellAfterThisEvent(text(id));
}

void UnitEvents::linkFailed(const std::string& reason) { p_.connection.lineFailed(reason); }

std::uint32_t UnitEvents::mileageForServiceRecord() {
  return static_cast<std::uint32_t>(p_.diagnostics.Mileage());
}

}  // namespace dravo
