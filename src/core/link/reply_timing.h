// How long a live poll waits for its answer: a few times how long the unit usually takes,
// measured from the poll written to the answer's last byte. A lost answer then costs a few
// frame times, not the whole 200 ms, so a noisy line still delivers most of its frames.
//
//   usual        a slow answer raises it at once; quicker ones bring it down by a third of the
//                difference each; a poll that got nothing at all, the one before having got
//                nothing either, raises it by half (one lost answer is noise; a unit that
//                slows down when loaded, answering after the time-out, is heard again after a
//                few polls)
//   late         an answer sooner than the line can carry a poll and its answer
//                (ExchangeOnLineMs), after a poll that got nothing, is that poll's answer
//                come late: it raises the usual time to the time since that poll at once
//   time-out     Multiple x usual, never under FloorMs (three frame times: the poll and its
//                answer take about 9.4 ms on the line at 9600 baud) and never over
//                ReplyTimeoutMs; until the first answer, ReplyTimeoutMs
//
// Register and diagnostic blocks, and everything after a reset or a copy, keep ReplyTimeoutMs:
// nothing the unit takes long for is cut short.
#pragma once

namespace dravo {

class ReplyTiming {
 public:
  static constexpr int Multiple = 2;
  static constexpr int FloorMs = 20;
  static constexpr int CeilingMs = 200;  // the block reads' own time-out

  static constexpr int ExchangeOnLineMs = 9;  // 3 + 6 bytes at 9600 baud: 9.4 ms

  // A whole live frame came MS after its poll, SINCE_EARLIER after the poll before it.
  void answered(int ms, int sinceEarlierMs = -1);
  void nothingCame();  // a poll's time-out passed without a byte
  int liveTimeoutMs() const;
  double usualMs() const { return usual_; }

 private:
  double usual_ = 0;  // 0: nothing measured yet
  int silentInARow_ = 0;
};

}  // namespace dravo
