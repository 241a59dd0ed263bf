// The test-drive coach's findings, guidance, verdicts and report (coach_rules, coach_guide, coach_text).
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class CoachMsg {
  HeldAtMax,            // %1 region, %2 share at MAX, %3 MAX, %4 share lean
  HeldAtMin,            // %1 region, %2 share at MIN, %3 MIN, %4 share rich
  TooLittle,            // %1 region, %2 seconds driven, %3 seconds needed
  ProbeSilent,          // %1 seconds, %2 steps moved, %3 regions
  UpsideDown,           // %1 region, %2 MIN, %3 MAX
  ProbeHeldEverywhere,  // %1 regions
  LimitAtEnd,           // %1 region, %2 register, %3 value
  TooFewFrames,         // %1 region, %2 frames, %3 frames needed
  DriveEventRegion,     // %1 region, %2 clean s, %3 verdict, %4 rich, %5 lean, %6 crossings/s, %7 at a
  // limit
  BeforeAfterTitle,
  BeforeAfterLine,  // %1 region, rich %2 → %3, lean %4 → %5, crossings/s %6 → %7, at a limit %8 → %9
  GuideIdle,        // %1 seconds
  GuideSmallLoad,   // %1 seconds
  GuideLargeLoad,   // %1 seconds
  GuideMaximum,     // %1 seconds
  GuideJudged,
  GuideFixLimits,
  GuideCheckProbe,
  JudgedRegions,  // %1 the regions
  NoRegionJudged,
  Columns,
  VerdictTooLittle,
  VerdictHealthy,
  VerdictAtMax,
  VerdictAtMin,
  VerdictUpsideDown,
  SuggestionLine,  // %1 name, %2 caption, %3 from, %4 to, %5 why
  Title,
  EmulationCodes,  // %1 the codes with their names
};

std::span<const MessageEntry<CoachMsg>> messageTable(CoachMsg);

}  // namespace dravo
