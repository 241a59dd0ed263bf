// The link for dravo-cli: the window's engine and serial adapter in a QCoreApplication. Each
// command starts requests and waits for what it needs; the engine's own time-outs end a wait
// for a unit that does not answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/diagnostics/diagnostic_block.h"
#include "core/link/link_engine.h"
#include "qt/qt_serial_line.h"
#include "qt/qt_timer.h"

namespace dravo::cli {

class CliLink : public LinkListener {
 public:
  CliLink();
  SerialPort::OpenResult open(const std::string& device, int pollIntervalMs = 0);

  // Longer than any exchange's own time-outs (a block read tried twice, a reset settling).
  static constexpr int GuardMs = 15000;
  // Runs the event loop until DONE holds or the unit failed; false when it failed.
  bool waitFor(const std::function<bool()>& done, std::int64_t guardMs = GuardMs);

  LinkEngine& engine() { return engine_; }
  RegisterBlock& image() { return image_; }
  const std::string& failure() const { return failure_; }

  bool registersRead = false;                             // a block replaced the image
  bool eepromRead = false;                                // a block read back after RAM to EEPROM or a reset
  std::optional<std::vector<RegisterMismatch>> verified;  // the sends read back
  std::optional<DiagnosticBlock> diagnostics;
  std::function<void(const LiveFrame&)> onLiveFrame;

 private:
  void liveFrameAccepted(const LiveFrame& frame) override;
  void emulationCodeAccepted(const EmulationOutcome&) override {}
  void unitRegistersRead(std::span<const std::uint8_t, BlockLength>, bool ramEqualsEeprom) override;
  void registerBlockAccepted() override { registersRead = true; }
  void diagnosticBlockAccepted(const DiagnosticBlock& block) override { diagnostics = block; }
  void sendsVerified(const std::vector<RegisterMismatch>& differ) override { verified = differ; }
  void blockReadFailed(BlockKind kind, ReadFailure why) override;
  void linkFailed(const std::string& reason) override { failure_ = reason; }
  std::uint32_t mileageForServiceRecord() override { return 0; }

  QtSerialLine line_;
  QtTimer obeznik_{0}, zpozdeni_{50}, zpozServis_{50}, replyTimeout_{ReplyTimeoutMs};
  RegisterBlock image_;
  LinkEngine engine_;
  std::string failure_;
};

}  // namespace dravo::cli
