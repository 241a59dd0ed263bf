#include "e2e/chaos/chaos_plan.h"

#include <algorithm>

namespace dravo::chaos {

namespace {
// The poll intervals a settings file may give, 50 to 2000 ms: each seed takes one.
constexpr int PollChoices[] = {50, 100, 250, 500, 800, 1000, 1300, 2000};

struct Weighted {
  Act act;
  int weight;
};
// About two steps in three are the technician's, one in three the line's.
constexpr Weighted Acts[] = {
    {Act::SendAll, 6},       {Act::Zapisz, 8},          {Act::StatusZapisz, 3}, {Act::FactoryReset, 3},
    {Act::RamToEeprom, 4},   {Act::EepromToRam, 3},     {Act::ClearErrors, 3},  {Act::ServiceRecord, 3},
    {Act::ReadRegisters, 5}, {Act::ReadDiagnostics, 5}, {Act::Edit, 14},        {Act::CompareCopy, 2},
    {Act::Playback, 3},      {Act::WaitForUnit, 5},     {Act::Swap, 7},         {Act::SwapBack, 4},
    {Act::Silence, 7},       {Act::OtherProgram, 4},    {Act::Replug, 2},       {Act::Noise, 3},
};

bool isLineAct(Act a) { return a >= Act::Swap; }
}  // namespace

ChaosPlan::ChaosPlan(std::uint32_t seed, int unitCount) : rng_(seed), unitCount_(unitCount) {
  pollMs_ = PollChoices[pick(static_cast<int>(std::size(PollChoices)))];
  latencyMs_ = pick(61);  // USB adapters and units answer within 0 to 60 ms
}

// The link's own times: the 50 ms delayed send, the 200 ms reply time-out, the 300 ms settle
// after a reset, the 1000 ms silence gap and owed-read retry, the poll interval, a poll and a
// reply time-out (the gap at slow polls), and two and three polls (the readout goes stale).
// Each just under and just over by 25 ms: more than the line's 4 ms tick and a frame's time on
// the line, less than the 50 ms between the two closest times.
std::vector<int> ChaosPlan::silenceLengths() const {
  const int thresholds[] = {
      50, 200, 300, 1000, pollMs_, pollMs_ + 200, std::max(1000, pollMs_ + 200), 2 * pollMs_, 3 * pollMs_};
  std::vector<int> lengths;
  for (int t : thresholds)
    for (int side : {-1, 1}) lengths.push_back(std::max(1, t + side * 25));
  return lengths;
}

// Just under or just over a threshold half the time, any length up to 3 s otherwise: longer than
// the silence gap at every poll up to 2000 ms (2200 ms), so a slow poll's gap is crossed too.
int ChaosPlan::silence() {
  if (chance(0.5)) {
    const std::vector<int> lengths = silenceLengths();
    const int jitter = pick(16) - 8;
    return std::max(1, lengths[static_cast<std::size_t>(pick(static_cast<int>(lengths.size())))] + jitter);
  }
  return 1 + pick(3000);
}

// Mostly quick hands, now and then a pause longer than any of the link's times.
int ChaosPlan::pause() {
  const int kind = pick(20);
  if (kind < 11) return pick(150);
  if (kind < 18) return 150 + pick(850);
  return 1000 + pick(1500);
}

int ChaosPlan::otherUnit() {
  const int u = pick(unitCount_ - 1);
  return u >= behind_ ? u + 1 : u;
}

Step ChaosPlan::next() {
  int total = 0;
  for (const Weighted& w : Acts) total += w.weight;
  int at = pick(total);
  Step s;
  for (const Weighted& w : Acts) {
    if (at < w.weight) {
      s.act = w.act;
      break;
    }
    at -= w.weight;
  }
  s.pauseMs = pause();
  if (isLineAct(s.act))
    line(s);
  else
    technician(s);
  return s;
}

void ChaosPlan::technician(Step& s) {
  s.row = pick(64);  // taken modulo the number of rows it chooses among
  s.value = pick(256);
  s.typeFirst = chance(0.6);
  s.yes = chance(0.7);
  s.choice = pick(4) - 1;  // -1 closed, 0, 1, 2
  s.answerAfterMs = chance(0.4) ? 0 : (chance(0.5) ? silence() : pick(3000));
  s.lineEventWhileAsking = chance(0.3);
  if (!s.lineEventWhileAsking) return;
  s.silenceMs = silence();
  s.unit = chance(0.5) ? behind_ : otherUnit();
  if (s.unit != behind_) before_ = behind_, behind_ = s.unit;
}

void ChaosPlan::line(Step& s) {
  s.row = pick(64);
  s.value = pick(256);
  s.silenceMs = silence();
  switch (s.act) {
    case Act::Swap:
      if (chance(0.2)) s.silenceMs = 0;  // swapped in an instant: no frame could tell
      s.unit = otherUnit();
      break;
    case Act::SwapBack: s.unit = before_ != behind_ ? before_ : otherUnit(); break;
    case Act::Replug: s.unit = chance(0.5) ? behind_ : otherUnit(); break;
    default: s.unit = behind_; break;
  }
  if (s.unit != behind_) before_ = behind_, behind_ = s.unit;
}

std::string ChaosPlan::describe(const Step& s) const {
  static const char* names[] = {"send all",
                                "zapisz",
                                "status zapisz",
                                "factory reset",
                                "RAM->EEPROM",
                                "EEPROM->RAM",
                                "clear errors",
                                "service record",
                                "read registers",
                                "read diagnostics",
                                "edit",
                                "compare copy",
                                "wait for the unit",
                                "swap",
                                "swap back",
                                "silence",
                                "another program",
                                "replug",
                                "noise"};
  std::string text = names[static_cast<int>(s.act)];
  if (isLineAct(s.act))
    text += " (unit " + std::to_string(s.unit) + ", " + std::to_string(s.silenceMs) + " ms)";
  return text;
}

}  // namespace dravo::chaos
