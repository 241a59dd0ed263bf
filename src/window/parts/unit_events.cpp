#include "window/parts/unit_events.h"

#include <QDate>
#include <utility>

#include "core/coach/coach_text.h"
#include "core/link/link_messages.h"
#include "core/registers/register_messages.h"
#include "core/registers/register_names.h"
#include "qt/qt_text.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
std::string dateText(ServiceDate d) {
  return QDate(d.year, d.month, d.day).toString(Qt::ISODate).toStdString();
}
}  // namespace

void UnitEvents::liveFrameAccepted(const LiveFrame& frame) {
  m_.monitor.liveFrameAccepted(m_.clock.nowMs());
  if (m_.playback().active) return;  // a recording is on the screen
  m_.live.show(frame);
  const LiveReadings live = decodeLiveFrame(frame);
  const LoadRegion region = selectLoadRegion(m_.image.readoutImage(), live.tps, m_.image.readoutTpsRising());
  m_.chartHistory.add(chartSample(m_.clock.nowMs(), live, region));
}

// What the unit drives with, while the tool knows it: its last block read, not the screen's
// unsent edits.
std::optional<RegisterImage> UnitEvents::unitImage() const {
  if (!m_.engine.unitImageKnown() || !m_.image.memory().ramKnown()) return std::nullopt;
  return imageOf(m_.image.unitImage());
}

// Every frame goes into a recording; one held back as noise goes nowhere else.
void UnitEvents::liveFrameTaken(const TakenFrame& taken) {
  const std::optional<RegisterImage> image = unitImage();
  emit m_.unit.frameTaken(taken, image);
  if (!image || !taken.shown) return;
  const int finished = m_.liveDrive.finishedDrives();
  m_.liveDrive.liveFrame(m_.clock.nowMs() - taken.ageMs, taken.frame, m_.image.unitImage(),
                         m_.image.tpsRising(), taken.emulationRunning);
  // A drive the unit's new limits ended goes into the vehicle's history with its figures.
  if (m_.liveDrive.finishedDrives() != finished)
    if (const auto drive = m_.liveDrive.finishedDrive(m_.settings.RegisterNames))
      emit m_.historyEvent(EventKind::Drive, driveEventDetail(*drive));
}

void UnitEvents::emulationCodeAccepted(const EmulationOutcome& outcome) {
  emit m_.unit.emulationResult(outcome);
}

bool UnitEvents::unitRegistersRead(const UnitBlockRead& read) {
  if (!unknownNotice_.isEmpty()) {
    m_.notices.withdraw(std::exchange(unknownNotice_, QString()));
    m_.notices.show(text(WindowMsg::UnitReadAgain), 5000);
  }
  m_.monitor.unitAnswered(m_.clock.nowMs());
  const BenchModel::Applied applied = m_.changeImage({sourceOf(read.purpose), {}, &read});
  emit m_.unit.registersRead(read, applied.restorePoint);
  if (read.identity.verdict == UnitVerdict::ChangedElsewhere) emit m_.unit.diagnosticsOwed();
  return applied.restorePointKept;
}

// A service record is kept with the date and the mileage it writes.
void UnitEvents::unitChangeStarted(UnitChange change) {
  std::string detail;
  if (change == UnitChange::ServiceRecord)
    detail = message(WindowMsg::HistoryServiceDetail,
                     {dateText(m_.options.todaysDate()), std::to_string(m_.mileage)});
  emit m_.unit.changeStarted(change, detail);
}

bool UnitEvents::goOnWithoutRestorePoint(GuardedAction action) {
  static constexpr WindowMsg kActions[] = {WindowMsg::ActionSendBlock, WindowMsg::ActionFactoryReset,
                                           WindowMsg::ActionEepromToRam, WindowMsg::ActionRamToEeprom,
                                           WindowMsg::ActionRegisterWrite};
  const std::string what = message(kActions[static_cast<int>(action)]);
  m_.prompter.beep();
  return m_.prompter.question(text(WindowMsg::Caution), text(WindowMsg::RestorePointNotKept, {what}));
}

// A read-back not had is said in a box; a read owed after a gap in the status line (and the
// message log), until a block comes: the unit is often just switched off.
void UnitEvents::unitImageUnknown(UnknownBecause why, bool dropped) {
  m_.prompter.beep();
  emit m_.unit.mayHaveChanged();  // the status line says so while it lasts
  if (why == UnknownBecause::ReadBackNotHad && !dropped)
    return m_.notices.tellAfterThisEvent(text(WindowMsg::UnitUnknownNotice));
  if (!unknownNotice_.isEmpty()) m_.notices.withdraw(unknownNotice_);
  unknownNotice_ = text(dropped ? WindowMsg::UnitReadNotHadDropped : WindowMsg::UnitReadNotHad);
  m_.notices.show(unknownNotice_);
}

// What belonged to the unit before goes with it: its diagnostics (and the mileage a service
// record would write), its drive, its emulation test. Its vehicle goes with the block.
void UnitEvents::anotherUnit(bool dropped) {
  m_.liveDrive.clear();
  emit m_.unit.anotherUnit();
  // Said in the status line too: whatever it said of the previous unit is not about this one.
  m_.notices.show(text(dropped ? WindowMsg::OtherUnitDropped : WindowMsg::OtherUnitCaption), 10000);
}

void UnitEvents::eepromCopyStavj(std::uint8_t stavj) {
  m_.image.block()[reg::STAVJ] = stavj;
  emit m_.statusBitsChanged();
}

void UnitEvents::diagnosticBlockAccepted(const DiagnosticBlock& block) {
  m_.monitor.unitAnswered(m_.clock.nowMs());
  emit m_.unit.diagnosticsRead(block);
}

void UnitEvents::sendsVerified(const std::vector<RegisterMismatch>& differ) {
  emit m_.unit.sendsVerified();
  if (differ.empty())
    return m_.notices.show(text(LinkMsg::SendsVerified, {std::to_string(m_.engine.lastCheckedCount())}),
                           5000);
  const std::string lines =
      registerValueLines(RegisterMsg::SendsDifferLine, differ, m_.settings.RegisterNames);
  m_.notices.tellAfterThisEvent(text(LinkMsg::SendsDiffer, {lines}));
}

void UnitEvents::blockReadFailed(BlockKind kind, ReadFailure why) {
  const bool registers = kind == BlockKind::Registers;
  const LinkMsg id = why == ReadFailure::NoAnswer
                         ? (registers ? LinkMsg::NoAnswerRegisters : LinkMsg::NoAnswerDiagnostics)
                         : (registers ? LinkMsg::NoAgreementRegisters : LinkMsg::NoAgreementDiagnostics);
  m_.prompter.beep();
  m_.notices.tellAfterThisEvent(text(id));
}

void UnitEvents::linkFailed(const std::string& reason) { emit m_.unit.lineFailed(reason); }

std::uint32_t UnitEvents::mileageForServiceRecord() { return static_cast<std::uint32_t>(m_.mileage); }

}  // namespace dravo
