/*
 * Replays recorded rows by mapping wall time to a position on the recording's clock. advance moves
 * that position and hands out the range of rows it passed, with next_ marking the first row not
 * yet handed out. The other controls call moveTo before changing anything, so the old speed or
 * paused state applies to time already gone.
 */
#include "core/live/playback.h"

#include <algorithm>
#include <cstdio>

namespace dravo {

std::string clockText(std::int64_t ms) {
  // Negative times count as 0; 61500 ms gives "01:01".
  const std::int64_t s = std::max<std::int64_t>(0, ms) / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(s / 60),
                static_cast<long long>(s % 60));
  return text;
}

LiveFrame liveFrameOf(const DatalogRow& row) {
  LiveFrame frame{};
  frame[0] = STX;
  frame[1] = static_cast<std::uint8_t>(row.tps);
  frame[2] = static_cast<std::uint8_t>(row.lambda);
  frame[3] = static_cast<std::uint8_t>(row.position);
  // Narrowing would turn -1 into 255, so negative codes become 0.
  frame[4] = static_cast<std::uint8_t>(row.emulationCode < 0 ? 0 : row.emulationCode);
  frame[5] = ETX;
  return frame;
}

ChartSample chartSampleOf(const DatalogRow& row) {
  return chartSample(row.ms, {row.tps, row.lambda, row.position, 0}, row.region);
}

PlaybackClock::PlaybackClock(std::vector<DatalogRow> rows) : rows_(std::move(rows)) {
  // A log edited by hand may have its lines out of order; seeking needs them in order.
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const DatalogRow& a, const DatalogRow& b) { return a.ms < b.ms; });
  // Starting at the first row's time avoids a wait before it.
  if (!rows_.empty()) positionMs_ = rows_.front().ms;
}

// The recording's clock follows the wall clock at the chosen speed while playing.
void PlaybackClock::moveTo(std::int64_t wallMs) {
  // At speed 4, 250 ms of wall time moves the recording 1000 ms, but not past its last row.
  if (playing_ && wallMs > wallAtPosition_)
    positionMs_ = std::min(lengthMs(), positionMs_ + (wallMs - wallAtPosition_) * speed_);
  // Updated while paused too, so that the pause is not counted once playing resumes.
  wallAtPosition_ = wallMs;
}

PlaybackClock::Due PlaybackClock::advance(std::int64_t wallMs) {
  moveTo(wallMs);
  Due due{next_, next_};
  while (next_ < rows_.size() && rows_[next_].ms <= positionMs_) ++next_;
  due.last = next_;
  if (finished()) playing_ = false;
  return due;
}

void PlaybackClock::play(std::int64_t wallMs) {
  moveTo(wallMs);
  if (finished()) seek(rows_.empty() ? 0 : rows_.front().ms, wallMs);  // from the start again
  playing_ = !rows_.empty();
}

void PlaybackClock::pause(std::int64_t wallMs) {
  moveTo(wallMs);
  playing_ = false;
}

void PlaybackClock::setSpeed(int speed, std::int64_t wallMs) {
  if (std::find(std::begin(Speeds), std::end(Speeds), speed) == std::end(Speeds)) return;
  moveTo(wallMs);
  speed_ = speed;
}

void PlaybackClock::seek(std::int64_t recordingMs, std::int64_t wallMs) {
  moveTo(wallMs);
  positionMs_ = std::clamp<std::int64_t>(recordingMs, 0, lengthMs());
  // Rows exactly at the target are still due: with rows at 0, 100 and 200, seeking 100 sets next_
  // to 1.
  next_ = static_cast<std::size_t>(
      std::lower_bound(rows_.begin(), rows_.end(), positionMs_,
                       [](const DatalogRow& r, std::int64_t t) { return r.ms < t; }) -
      rows_.begin());
}

}  // namespace dravo
