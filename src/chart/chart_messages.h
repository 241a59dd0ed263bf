// The chart window's texts: axes, buttons, the cursor's line and the coach panel.
// Looked up and formatted through core/settings/messages.h, in the catalogues' context "Msg".
#pragma once

#include "core/settings/messages.h"

namespace dravo {

enum class ChartMsg {
  Title,
  LambdaAxis,
  TpsAxis,
  PositionAxis,
  TimeAxis,
  Threshold,
  Span,
  Pause,
  Resume,
  Record,
  StopRecord,
  Mark,
  OpenLog,
  Play,
  PlayPause,
  LeavePlayback,
  Cursor,  // %1 seconds, %2 lambda, %3 TPS, %4 position, %5 region
  CoachApply,
};

std::span<const MessageEntry<ChartMsg>> messageTable(ChartMsg);

}  // namespace dravo
