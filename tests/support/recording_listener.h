// A link listener that records what the engine shows: for the core tests, the end-to-end
// tests and the benchmarks alike.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/link/link_engine.h"
#include "core/unit/unit_memory.h"

namespace dravo::testing {

// Stores what the link engine reports in lists and counters, and answers its questions from fields
// the test sets beforehand. Each unit read adds one entry to unitReads, unitReadsBothMemories,
// purposes and verdicts, so one index describes the same read in all four. The optional callbacks
// run inside the engine's call, after the data they are handed has been stored.
struct RecordingListener : LinkListener {
  using Bytes = std::vector<std::uint8_t>;

  void liveFrameAccepted(const LiveFrame& f) override {
    // Only the first six bytes of the frame are kept, so comparisons must use six-byte lists.
    live.emplace_back(f.begin(), f.begin() + 6);
    if (onLive) onLive(live.back());
  }
  void emulationCodeAccepted(const EmulationOutcome& outcome) override { codes.push_back(outcome.code); }
  // Blocks reach the image by the window's rules, when an image is given.
  bool unitRegistersRead(const UnitBlockRead& read) override {
    unitReads.emplace_back(read.block.begin(), read.block.end());
    // Runs before the purpose and verdict are stored and before the image is updated, so a
    // callback here still sees those as the previous read left them.
    if (onBlock) onBlock(unitReads.back());
    unitReadsBothMemories.push_back(read.ramEqualsEeprom);
    purposes.push_back(read.purpose);
    verdicts.push_back(read.identity.verdict);
    if (image) memory.take(read, *image);
    // Connection and restore point reads are recorded above but not counted here: one of each plus
    // one read for another purpose gives 3 unitReads and 1 block.
    if (read.purpose != BlockPurpose::RestorePoint && read.purpose != BlockPurpose::Connection) ++blocks;
    return keepsRestorePoints;
  }
  bool goOnWithoutRestorePoint(GuardedAction action) override {
    restorePointsMissing.push_back(action);
    return goOnWithout;
  }
  void unitImageUnknown(UnknownBecause why, bool dropped) override {
    ++unknowns;
    unknownBecause.push_back(why);
    // Adds 1 only when something was dropped: two calls, one of them with a drop, leave unknowns
    // at 2 and this at 1.
    droppedWhenUnknown += dropped;
  }
  void anotherUnit(bool dropped) override {
    ++otherUnits;
    droppedForOtherUnit += dropped;
  }
  void unitChangeStarted(UnitChange change) override { changes.push_back(change); }
  long readsOf(BlockPurpose p) const { return std::count(purposes.begin(), purposes.end(), p); }
  void diagnosticBlockAccepted(const DiagnosticBlock& b) override {
    diagnostics.emplace_back(b.begin(), b.end());
    if (onBlock) onBlock(diagnostics.back());
  }
  void sendsVerified(const std::vector<RegisterMismatch>& differ) override {
    // An empty list is stored too, so a verification that found no difference still adds an entry.
    verifications.push_back(differ);
  }
  void blockReadFailed(BlockKind kind, ReadFailure why) override { readFailures.push_back({kind, why}); }
  void linkFailed(const std::string& reason) override {
    failures.push_back(reason);
    if (onFailure) onFailure(reason);
  }
  std::uint32_t mileageForServiceRecord() override { return mileage; }

  std::vector<Bytes> live, diagnostics, unitReads;
  std::vector<bool> unitReadsBothMemories;
  std::vector<BlockPurpose> purposes;
  // Not owned: it must outlive the reads reported here. While null, reads are recorded but memory
  // takes none of them.
  RegisterBlock* image = nullptr;
  UnitMemory memory;
  bool keepsRestorePoints = true;  // what a backup folder answers
  bool goOnWithout = false;        // the technician's answer when one cannot be kept
  std::vector<GuardedAction> restorePointsMissing;
  int unknowns = 0, droppedWhenUnknown = 0;
  std::vector<UnknownBecause> unknownBecause;
  int otherUnits = 0, droppedForOtherUnit = 0;
  std::vector<UnitVerdict> verdicts;
  std::vector<UnitChange> changes;
  std::vector<int> codes;
  int blocks = 0;
  std::vector<std::string> failures;
  std::vector<std::vector<RegisterMismatch>> verifications;
  std::vector<std::pair<BlockKind, ReadFailure>> readFailures;
  std::function<void(const std::string&)> onFailure;
  std::function<void(const Bytes&)> onLive;
  std::function<void(const Bytes&)> onBlock;  // every block taken, registers and diagnostics
  std::uint32_t mileage = 0;
};

}  // namespace dravo::testing
