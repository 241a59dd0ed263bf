// The link for dravo-cli: the window's engine and serial adapter in a QCoreApplication. Each
// command starts requests and waits for what it needs; the engine's own time-outs end a wait
// for a unit that does not answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/diagnostics/diagnostic_block.h"
#include "core/link/link_engine.h"
#include "core/registers/register_text.h"
#include "qt/qt_link.h"
#include "qt/qt_serial_line.h"

namespace dravo::cli {

class CliLink : public LinkListener {
 public:
  CliLink();
  SerialPort::OpenResult open(const std::string& device, int pollIntervalMs = 0);

  // Longer than any exchange's own time-outs (a block read tried twice, a reset settling).
  static constexpr int GuardMs = 15000;
  // A unit rewriting its RAM after a reset or EEPROM to RAM may be silent for long: its
  // read-back is asked for every second until then.
  static constexpr int SettleGuardMs = 60000;
  // Runs the event loop until DONE holds or the unit failed; false when it failed.
  bool waitFor(const std::function<bool()>& done, std::int64_t guardMs = GuardMs);

  LinkEngine& engine() { return link_.engine(); }
  RegisterBlock& image() { return image_; }
  const std::string& failure() const { return failure_; }
  const std::string& backupProblem() const { return backupProblem_; }  // the last block not kept

  // Restore points go to this folder before a send, a reset or an EEPROM copy; without one
  // the request is dropped and the link fails, unless goOnWithoutBackup.
  std::string backupFolder = "data/zaloha";
  bool goOnWithoutBackup = false;

  bool registersRead = false;                             // a block read or read back
  std::optional<RegisterImage> beforeChange;              // the unit's block read before a change
  bool eepromRead = false;                                // a block read back after RAM to EEPROM or a reset
  std::optional<std::vector<RegisterMismatch>> verified;  // the sends read back
  std::optional<DiagnosticBlock> diagnostics;
  std::function<void(const LiveFrame&)> onLiveFrame;

 private:
  void liveFrameAccepted(const LiveFrame& frame) override;
  void emulationCodeAccepted(const EmulationOutcome&) override {}
  bool unitRegistersRead(const UnitBlockRead& read) override;
  bool goOnWithoutRestorePoint(GuardedAction action) override;
  void anotherUnit(bool dropped) override;
  void diagnosticBlockAccepted(const DiagnosticBlock& block) override { diagnostics = block; }
  void sendsVerified(const std::vector<RegisterMismatch>& differ) override { verified = differ; }
  void blockReadFailed(BlockKind kind, ReadFailure why) override;
  // A change whose check the unit did not answer was dropped: nothing more will come of it.
  void unitImageUnknown(UnknownBecause, bool dropped) override;
  void linkFailed(const std::string& reason) override { failure_ = reason; }
  std::uint32_t mileageForServiceRecord() override { return 0; }

  QtSerialLine line_;
  RegisterBlock image_;
  QtLink link_{line_, image_, *this};
  std::string failure_;
  std::string backupProblem_;  // why the last block was not kept
};

}  // namespace dravo::cli
