// The link's events, told to the bench's model: each part of the window listens to the news
// that concerns it. A request that would overwrite the unit without a restore point is asked
// about here.
#pragma once

#include <QString>

#include "core/link/link_engine.h"
#include "core/registers/register_text.h"
#include "window/parts/bench_model.h"

namespace dravo {

class UnitEvents : public LinkListener {
 public:
  explicit UnitEvents(BenchModel& model) : m_(model) {}

 private:
  void liveFrameAccepted(const LiveFrame& frame) override;
  void liveFrameTaken(const TakenFrame& taken) override;
  std::optional<RegisterImage> unitImage() const;
  void emulationCodeAccepted(const EmulationOutcome& outcome) override;
  bool unitRegistersRead(const UnitBlockRead& read) override;
  bool goOnWithoutRestorePoint(GuardedAction action) override;
  void unitImageUnknown(UnknownBecause why, bool dropped) override;
  void anotherUnit(bool dropped) override;
  void unitChangeStarted(UnitChange change) override;
  void eepromCopyStavj(std::uint8_t stavj) override;
  void diagnosticBlockAccepted(const DiagnosticBlock& block) override;
  void sendsVerified(const std::vector<RegisterMismatch>& differ) override;
  void blockReadFailed(BlockKind kind, ReadFailure why) override;
  void linkFailed(const std::string& reason) override;
  std::uint32_t mileageForServiceRecord() override;

  BenchModel& m_;
  QString unknownNotice_;  // in the status line while the unit's settings are not known
};

}  // namespace dravo
