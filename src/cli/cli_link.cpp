#include "cli/cli_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "cli/cli_messages.h"
#include "core/configfiles/backups.h"

namespace dravo::cli {

CliLink::CliLink() = default;

SerialPort::OpenResult CliLink::open(const std::string& device, int pollIntervalMs) {
  link_.setPollInterval(pollIntervalMs);  // 0: the unit is only asked what a command needs
  const SerialPort::OpenResult opened = line_.open(device);
  // Each command reads what it needs itself: no read on connection.
  if (opened.ok) link_.engine().lineRestored(ConnectionRead::No);
  return opened;
}

bool CliLink::waitFor(const std::function<bool()>& done, std::int64_t guardMs) {
  QTimer wake;  // the loop looks at DONE at least this often
  wake.start(20);
  QElapsedTimer guard;
  guard.start();
  while (!done() && failure_.empty()) {
    if (guard.elapsed() > guardMs) failure_ = message(CliMsg::Stuck);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return failure_.empty();
}

void CliLink::liveFrameAccepted(const LiveFrame& frame) {
  if (onLiveFrame) onLiveFrame(frame);
}

// Only what a command changes is kept: the unit's block before it, and as read back after it.
// A plain read, diag or live leaves the working folder as it was. A block not kept is no
// restore point: a guarded request after it reads its own.
bool CliLink::unitRegistersRead(const UnitBlockRead& read) {
  backupProblem_.clear();
  if (read.purpose == BlockPurpose::RestorePoint && !beforeChange) {
    beforeChange.emplace();
    std::copy(read.block.begin(), read.block.end(), beforeChange->begin());
  }
  const bool keep = keptAsRestorePoint(read.purpose, RestorePoints::AroundChanges);
  if (keep) {
    const BackupFolder::Outcome kept = BackupFolder(backupFolder).keep(read.block, BackupFolder::stampNow());
    if (kept.result == BackupFolder::Result::Failed) backupProblem_ = backupFolder + ": " + kept.error;
  }
  if (read.purpose == BlockPurpose::Asked || read.purpose == BlockPurpose::ReadBack) {
    image_.assign(read.block);
    registersRead = true;
  }
  if (read.ramEqualsEeprom) eepromRead = true;
  return keep && backupProblem_.empty();
}

bool CliLink::goOnWithoutRestorePoint(GuardedAction) {
  if (goOnWithoutBackup) {
    std::fprintf(stderr, "dravo-cli: %s\n", message(CliMsg::WithoutRestorePoint, {backupProblem_}).c_str());
    return true;
  }
  failure_ = message(CliMsg::NoRestorePoint, {backupProblem_});
  return false;
}

// A command talks to one unit: another answering halfway stops it, and nothing more is sent.
void CliLink::anotherUnit(bool) { failure_ = message(CliMsg::OtherUnit); }

void CliLink::unitImageUnknown(UnknownBecause, bool dropped) {
  if (dropped) failure_ = message(CliMsg::NoAnswer, {message(CliMsg::RegisterBlock)});
}

void CliLink::blockReadFailed(BlockKind kind, ReadFailure why) {
  const CliMsg what = why == ReadFailure::NoAgreement ? CliMsg::NoAgreement : CliMsg::NoAnswer;
  failure_ = message(
      what, {message(kind == BlockKind::Registers ? CliMsg::RegisterBlock : CliMsg::DiagnosticBlock)});
}

}  // namespace dravo::cli
