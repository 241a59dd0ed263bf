// Playing a recording back: which of its rows are due as the wall clock runs, at 1x, 4x or
// 16x, with pause and seek. Time is handed in, so a test drives it with a fake clock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/live/chart_history.h"
#include "core/live/datalog.h"
#include "core/protocol/frames.h"

namespace dravo {

// A time as minutes and seconds, "mm:ss" (minutes go on past 99).
std::string clockText(std::int64_t ms);

// A recorded row as the unit's live frame, and as the chart keeps it.
LiveFrame liveFrameOf(const DatalogRow& row);
ChartSample chartSampleOf(const DatalogRow& row);

class PlaybackClock {
 public:
  static constexpr int Speeds[] = {1, 4, 16};

  explicit PlaybackClock(std::vector<DatalogRow> rows);

  // Rows [first, last) became due since the last call; the wall clock is in milliseconds.
  struct Due {
    std::size_t first = 0, last = 0;
    bool empty() const { return first == last; }
  };
  Due advance(std::int64_t wallMs);

  void play(std::int64_t wallMs);
  void pause(std::int64_t wallMs);
  void setSpeed(int speed, std::int64_t wallMs);  // one of Speeds; others are ignored
  // Moves to a time of the recording; the rows before it count as shown.
  void seek(std::int64_t recordingMs, std::int64_t wallMs);

  bool playing() const { return playing_; }
  bool finished() const { return next_ == rows_.size(); }
  int speed() const { return speed_; }
  std::int64_t positionMs() const { return positionMs_; }  // on the recording's clock
  std::int64_t lengthMs() const { return rows_.empty() ? 0 : rows_.back().ms; }
  std::size_t nextRow() const { return next_; }
  const std::vector<DatalogRow>& rows() const { return rows_; }

 private:
  void moveTo(std::int64_t wallMs);

  std::vector<DatalogRow> rows_;
  std::size_t next_ = 0;
  std::int64_t positionMs_ = 0;
  std::int64_t wallAtPosition_ = 0;
  int speed_ = 1;
  bool playing_ = false;
};

}  // namespace dravo
