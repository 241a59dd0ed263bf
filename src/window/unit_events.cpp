#include "window/unit_events.h"

#include <QDate>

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

void UnitEvents::liveFrameTaken(const LiveFrame& frame, bool emulationRunning) {
  p_.recording.frameTaken(frame, emulationRunning);
  // The drive is judged against what the unit holds, not against the screen's unsent edits.
  if (p_.image.memory().ramKnown())
    p_.liveDrive.liveFrame(p_.clock.nowMs(), frame, p_.image.unitImage(), p_.image.tpsRising(),
                           emulationRunning);
}

void UnitEvents::emulationCodeAccepted(const EmulationOutcome& outcome) {
  p_.emulation.ShowEmulationResult(outcome);
}

bool UnitEvents::unitRegistersRead(const UnitBlockRead& read) {
  p_.connection.unitAnswered();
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

void UnitEvents::unitImageUnknown() {
  p_.history.unitMayHaveChanged();
  p_.prompter.beep();
  p_.edits.refreshEditMarks();  // the status line says so while it lasts
  p_.notices.tellAfterThisEvent(text(Msg::UnitUnknownNotice));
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
