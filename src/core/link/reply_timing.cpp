/*
 * Keeps one running estimate of the reply time, raised by slow answers and repeated silences and
 * eased down by quick answers, and derives the live time-out from it.
 */
#include "core/link/reply_timing.h"

#include <algorithm>
#include <cmath>

namespace dravo {

void ReplyTiming::answered(int ms, int sinceEarlierMs) {
  const bool late = ms < ExchangeOnLineMs && silentInARow_ > 0 && sinceEarlierMs > ms;
  silentInARow_ = 0;
  const double took = std::max(late ? sinceEarlierMs : ms, 0);
  // With usual_ at 30, an answer of 60 gives 60 and a following one of 30 gives 50.
  if (usual_ == 0 || took >= usual_)
    usual_ = std::max(took, 1.0);
  else
    usual_ -= (usual_ - took) / 3;
}

void ReplyTiming::nothingCame() {
  if (usual_ > 0 && ++silentInARow_ >= 2) usual_ = std::min(usual_ * 1.5, static_cast<double>(CeilingMs));
}

int ReplyTiming::liveTimeoutMs() const {
  if (usual_ == 0) return CeilingMs;
  return std::clamp(static_cast<int>(std::ceil(Multiple * usual_)), FloorMs, CeilingMs);
}

}  // namespace dravo
