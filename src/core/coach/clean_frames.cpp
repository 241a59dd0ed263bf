#include "core/coach/clean_frames.h"

#include <algorithm>
#include <cstdlib>

namespace dravo {

// The lowest throttle of the last FastOpeningMs, kept as a rising queue: a frame's work is the
// same however many frames share one time.
bool CleanFrames::fastOpening(const CoachFrame& frame) {
  while (!recent_.empty() && recent_.back().second >= frame.throttle) recent_.pop_back();
  recent_.emplace_back(frame.ms, frame.throttle);
  while (recent_.front().first < frame.ms - coach::FastOpeningMs) recent_.pop_front();
  return frame.throttle - recent_.front().second >= coach::FastOpening;
}

bool CleanFrames::clean(const CoachFrame& frame, int threshold, int rich, bool crossed, bool gap) {
  const int region = static_cast<int>(frame.region);
  switched_ = switched_ || crossed;
  if (region == 0 && lastRegion_ > 0) brakingSince_ = frame.ms;  // the throttle closed from load
  const std::int64_t braked = frame.ms - brakingSince_;
  if (region != 0 || (rich > 0 && braked >= coach::BrakingEchoMs) || braked >= coach::BrakingMs)
    brakingSince_ = -1;
  if (fastOpening(frame)) enrichedUntil_ = frame.ms + coach::EnrichmentMs;
  lastRegion_ = region;
  const bool cold = !switched_ && std::abs(frame.lambda - threshold) <= coach::ColdBand;
  return !cold && brakingSince_ < 0 && frame.ms >= enrichedUntil_ && frame.emulationCode < 0 && !gap;
}

}  // namespace dravo
