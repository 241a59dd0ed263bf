#include "e2e/chaos/wire_oracle.h"

#include <algorithm>
#include <optional>
#include <set>

#include "core/protocol/frames.h"

namespace dravo::chaos {

namespace {

bool isCommand(const Bytes& f, std::uint8_t code) { return f.size() == 3 && f[0] == STX && f[1] == code; }
bool isWriteFrame(const Bytes& f, std::uint8_t kind) { return f.size() == 5 && f[0] == STX && f[1] == kind; }
bool isBlock(const Bytes& f, std::uint8_t first) {
  return f.size() == BlockLength && f.front() == first && f.back() == ETX;
}

// How long after its read's answer a write may begin and still follow it immediately: a send
// queued behind its read goes out on the 50 ms delay tick, and even ten times late on a busy
// machine under ASan that is 500 ms; the read itself takes 40 to 100 ms (an adapter's 60 ms
// included) at any poll, as polls wait while it runs.
constexpr Micros ImmediatelyUs = 500'000;

std::string unitName(int unit) { return unit == Nobody ? "nobody" : "unit " + std::to_string(unit); }
std::string ms(Micros us) { return std::to_string(us / 1000) + " ms"; }

std::string hex(const Bytes& b);

struct Read {
  Micros endUs;
  int unit;
  const Bytes* answer;
};

class WireJudge {
 public:
  explicit WireJudge(const Wire& wire) : w_(wire) {}
  WireVerdict judge();

 private:
  void collect();
  bool isWrite(std::size_t i) const;
  std::size_t opStart(std::size_t i) const;
  void judgeWrite(std::size_t i);
  void judgeRamChange(const RamChange& c);
  std::string ownWriteBefore(const RamChange& c) const;
  void judgeSameUnit(const char* what, const std::optional<Read>& read, int unit, Micros start);
  bool registersAlike(const Read& registers, int unit) const;
  // UNIT: whose registers another program's change matters to; Nobody for the diagnostic block,
  // which a change of a register leaves as it was (only another unit behind the line changes it).
  std::vector<std::string> eventsBetween(Micros from, Micros to, int unit) const;
  bool frameSentIn(Micros from, Micros to) const;
  bool seenBefore(Micros at, Micros start) const;
  bool replugIn(Micros from, Micros to) const;
  Micros leftAt(int unit, Micros after) const;
  Micros arrivalOf(int unit, Micros before) const;  // when UNIT last came behind the line
  int behindAt(Micros at) const;
  static std::optional<Read> lastBefore(const std::vector<Read>& reads, Micros before);
  void add(int rule, Micros at, std::string what, Micros from);

  const Wire& w_;
  std::vector<Read> registerReads_, diagnosticReads_;
  std::vector<std::pair<Micros, int>> swaps_;     // another unit heard the PC from then
  std::vector<std::pair<Micros, int>> arrivals_;  // a unit came behind the line then
  std::set<std::pair<int, std::size_t>> judged_;  // (rule, operation's first frame)
  std::size_t op_ = 0;
  Micros opUs_ = 0;
  WireVerdict v_;
};

WireVerdict WireJudge::judge() {
  collect();
  std::set<std::size_t> ops;
  for (std::size_t i = 0; i < w_.frames.size(); ++i) {
    if (!isWrite(i)) continue;
    if (ops.insert(opStart(i)).second) ++v_.writes;
    judgeWrite(i);
  }
  for (const RamChange& c : w_.ramChanges) judgeRamChange(c);
  return v_;
}

// The block a change overwrote was not kept: unjudged when the unit got that block (from
// another program, or by being swapped in) after the PC's last frame before the write began.
void WireJudge::judgeRamChange(const RamChange& c) {
  ++v_.ramChanges;
  if (c.keptBefore) return;
  const Micros start = w_.frames[opStart(c.request)].sentUs;
  auto unseenBy = [&](Micros at) { return at < c.atUs && !seenBefore(at, start); };
  const bool unseen =
      std::any_of(w_.otherPrograms.begin(), w_.otherPrograms.end(),
                  [&](const OtherProgramChange& o) { return o.unit == c.unit && unseenBy(o.atUs); }) ||
      std::any_of(arrivals_.begin(), arrivals_.end(),
                  [&](const auto& a) { return a.second == c.unit && unseenBy(a.first); });
  if (unseen) {
    ++v_.unjudged;
    v_.unjudgedWhy.push_back(ms(c.atUs) + ": " + unitName(c.unit) +
                             "'s block overwritten came after the PC's last frame");
    return;
  }
  add(3, c.atUs,
      unitName(c.unit) +
          "'s registers were overwritten with no file of data/zaloha holding the block before" +
          ownWriteBefore(c),
      c.atUs - 3'000'000);
}

// When the block overwritten was made by the PC's own earlier write, not read back since.
std::string WireJudge::ownWriteBefore(const RamChange& c) const {
  std::optional<Micros> read;
  for (const Read& r : registerReads_)
    if (r.unit == c.unit && r.endUs < c.atUs) read = r.endUs;
  for (auto it = w_.ramChanges.rbegin(); it != w_.ramChanges.rend(); ++it)
    if (it->unit == c.unit && it->atUs < c.atUs)
      return read && it->atUs < *read
                 ? ""
                 : " (that block was made by the PC's own write at " + ms(it->atUs) + " and never read back)";
  return "";
}

void WireJudge::collect() {
  for (const UnitAnswer& a : w_.answers) {
    const Bytes& asked = w_.frames[a.request].bytes;
    if (isCommand(asked, ReadRegisters) && isBlock(a.bytes, SOH))
      registerReads_.push_back({a.endUs, a.unit, &a.bytes});
    if (isCommand(asked, ReadDiagnostics) && isBlock(a.bytes, STX))
      diagnosticReads_.push_back({a.endUs, a.unit, &a.bytes});
  }
  // A swap is another unit hearing the PC: a unit behind the line for a moment in which no
  // frame came left no trace a read could find.
  int last = Nobody;
  for (const PcFrame& f : w_.frames) {
    if (f.unit == Nobody || f.unit == last) continue;
    if (last != Nobody) swaps_.push_back({f.sentUs, f.unit});
    last = f.unit;
  }
  for (const BehindChange& b : w_.behind)
    if (b.unit != Nobody) arrivals_.push_back({b.atUs, b.unit});
}

bool WireJudge::isWrite(std::size_t i) const {
  const PcFrame& f = w_.frames[i];
  if (f.unit == Nobody || !f.taken) return false;
  const Bytes& b = f.bytes;
  return isBlock(b, SOH) || isWriteFrame(b, WriteRegisterKind) || isWriteFrame(b, WriteServiceKind) ||
         isCommand(b, CopyRamToEeprom) || isCommand(b, CopyEepromToRam) || isCommand(b, FactoryReset) ||
         isCommand(b, ClearErrors);
}

// The first frame of the operation frame I belongs to.
std::size_t WireJudge::opStart(std::size_t i) const {
  if (i == 0) return i;
  const Bytes& b = w_.frames[i].bytes;
  const Bytes& before = w_.frames[i - 1].bytes;
  if (b.front() == SOH && isCommand(before, SendRegisters)) return i - 1;
  if (isCommand(b, CopyRamToEeprom) && isWriteFrame(before, WriteRegisterKind) && before[2] == 0x30)
    return i - 1;
  if (isWriteFrame(b, WriteServiceKind) && isWriteFrame(before, WriteServiceKind)) return opStart(i - 1);
  return i;
}

void WireJudge::judgeWrite(std::size_t i) {
  const int unit = w_.frames[i].unit;
  op_ = opStart(i);
  opUs_ = w_.frames[op_].sentUs;
  const auto registers = lastBefore(registerReads_, opUs_);
  if (!registers) {
    add(2, w_.frames[i].sentUs,
        unitName(unit) + " was written (" + hex(w_.frames[i].bytes) + ") before any register block was read",
        0);
    return;
  }
  judgeSameUnit("register block", registers, unit, opUs_);
  const std::vector<std::string> sinceRegisters = eventsBetween(registers->endUs, opUs_, unit);
  std::vector<std::string> sinceDiagnostics;
  Micros from = registers->endUs;
  std::optional<Read> diagnostics;
  if (!diagnosticReads_.empty() && diagnosticReads_.front().endUs < opUs_) {  // diagnostics were read
    diagnostics = lastBefore(diagnosticReads_, opUs_);
    if (registersAlike(*registers, diagnostics->unit))
      judgeSameUnit("diagnostic block", diagnostics, unit, opUs_);
    for (std::string& e : eventsBetween(diagnostics->endUs, opUs_, Nobody))
      if (std::find(sinceRegisters.begin(), sinceRegisters.end(), e) == sinceRegisters.end())
        sinceDiagnostics.push_back(std::move(e));
    from = std::min(from, diagnostics->endUs);
  }
  if (sinceRegisters.empty() && sinceDiagnostics.empty()) return;
  std::string what = unitName(unit) + " was written (" + hex(w_.frames[i].bytes) +
                     ") with no read of it immediately before.";
  auto list = [&](const char* block, Micros at, const std::vector<std::string>& events) {
    if (events.empty()) return;
    what += std::string(" Since the last ") + block + " read (" + ms(at) + "):";
    for (const std::string& e : events) what += " " + e + ";";
  };
  list("register block", registers->endUs, sinceRegisters);
  if (diagnostics) list("diagnostic block", diagnostics->endUs, sinceDiagnostics);
  add(2, opUs_, what, from);
}

// Whether the register block READ could as well have come from UNIT, as UNIT's own last read
// block was: twins (or one unit) only their diagnostics tell apart. When the blocks differ, the
// PC had seen another unit and meant its write for it, diagnostics or not (rule 2 still asks
// for them).
bool WireJudge::registersAlike(const Read& read, int unit) const {
  if (read.unit == unit) return true;
  const Read* own = nullptr;
  for (const Read& r : registerReads_)
    if (r.unit == unit && r.endUs < read.endUs) own = &r;
  return own && *own->answer == *read.answer;
}

// A write taken by another unit than the one last read, when some frame after the change
// could have told.
void WireJudge::judgeSameUnit(const char* what, const std::optional<Read>& read, int unit, Micros start) {
  if (read->unit == unit) return;
  const Micros left = leftAt(read->unit, read->endUs);
  if (!seenBefore(left, start) && !replugIn(read->endUs, start)) {
    ++v_.unjudged;
    v_.unjudgedWhy.push_back(ms(start) + ": " + unitName(unit) + " took a write, the " + what +
                             " came from " + unitName(read->unit) + ", which left after the PC's last frame");
    return;
  }
  add(1, start,
      unitName(unit) + " took a write (" + hex(w_.frames[op_].bytes) + "), and the last " + what +
          " read came from " + unitName(read->unit) + " (at " + ms(read->endUs) + ")" +
          (std::string(what) == "diagnostic block"
               ? ", whose register block it shares: only the diagnostics tell them apart"
               : ""),
      read->endUs);
}

// What happened between a read and a write that a frame after it could have shown.
std::vector<std::string> WireJudge::eventsBetween(Micros from, Micros to, int unit) const {
  std::vector<std::string> why;
  for (const PcFrame& f : w_.frames)
    if (f.sentUs > from && f.sentUs < to && f.unit == Nobody) {
      why.push_back("a silence (frames to nobody from " + ms(f.sentUs) + ")");
      break;
    }
  for (const auto& [at, unitThen] : swaps_)
    if (at > from && at < to) why.push_back("a swap to " + unitName(unitThen) + " at " + ms(at));
  // The unit written came unheard: the PC said nothing to it before the write.
  const Micros came = arrivalOf(unit, to);
  const bool heard = std::any_of(swaps_.begin(), swaps_.end(), [&](const auto& s) {
    return s.second == unit && s.first > from && s.first < to;
  });
  if (unit != Nobody && came > from && !heard && behindAt(from) != unit && seenBefore(came, to))
    why.push_back("a swap to " + unitName(unit) + " at " + ms(came));
  for (const OtherProgramChange& c : w_.otherPrograms)
    if (c.unit == unit && c.atUs > from && c.atUs < to && seenBefore(c.atUs, to))
      why.push_back("register " + std::to_string(c.registerNumber) + " changed by another program at " +
                    ms(c.atUs));
  if (replugIn(from, to)) why.push_back("the adapter replugged");
  return why;
}

// Whether a read could have shown what changed at AT before the write begun at START: the PC
// said something after it, or it came so long before the write that a read right before the
// write (as rule 2 asks) would have been answered after it.
bool WireJudge::seenBefore(Micros at, Micros start) const {
  return frameSentIn(at, start) || at < start - ImmediatelyUs;
}

bool WireJudge::frameSentIn(Micros from, Micros to) const {
  return std::any_of(w_.frames.begin(), w_.frames.end(),
                     [&](const PcFrame& f) { return f.sentUs >= from && f.sentUs < to; });
}

bool WireJudge::replugIn(Micros from, Micros to) const {
  return std::any_of(w_.replugs.begin(), w_.replugs.end(), [&](Micros at) { return at > from && at < to; });
}

Micros WireJudge::arrivalOf(int unit, Micros before) const {
  Micros came = 0;
  for (const auto& [at, u] : arrivals_)
    if (u == unit && at < before) came = at;
  return came;
}

int WireJudge::behindAt(Micros at) const {
  int unit = Nobody;
  for (const BehindChange& b : w_.behind)
    if (b.atUs <= at && b.unit != Nobody) unit = b.unit;
  return unit;
}

Micros WireJudge::leftAt(int unit, Micros after) const {
  for (const BehindChange& b : w_.behind)
    if (b.atUs > after && b.unit != unit) return b.atUs;
  return after;
}

std::optional<Read> WireJudge::lastBefore(const std::vector<Read>& reads, Micros before) {
  std::optional<Read> last;
  for (const Read& r : reads)
    if (r.endUs < before) last = r;
  return last;
}

void WireJudge::add(int rule, Micros at, std::string what, Micros from) {
  if (rule != 3 && !judged_.insert({rule, op_}).second) return;
  v_.violations.push_back({rule, at, std::move(what), from});
}

std::string hex(const Bytes& b) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (std::uint8_t x : b) s += std::string{digits[x >> 4], digits[x & 15], ' '};
  if (!s.empty()) s.pop_back();
  return s;
}

}  // namespace

WireVerdict judgeWire(const Wire& wire) { return WireJudge(wire).judge(); }

std::string wireText(const Wire& wire, Micros fromUs, Micros toUs) {
  std::vector<std::pair<Micros, std::string>> lines;
  auto in = [&](Micros at) { return at >= fromUs && at <= toUs; };
  for (const PcFrame& f : wire.frames)
    if (in(f.sentUs))
      lines.push_back({f.sentUs, "PC -> " + unitName(f.unit) +
                                     (f.taken || f.unit == Nobody ? "" : " (not taken)") + ": " +
                                     hex(f.bytes)});
  for (const UnitAnswer& a : wire.answers)
    if (in(a.endUs)) lines.push_back({a.endUs, unitName(a.unit) + " -> PC: " + hex(a.bytes)});
  for (const BehindChange& b : wire.behind)
    if (in(b.atUs)) lines.push_back({b.atUs, "behind the line: " + unitName(b.unit) + " (" + b.why + ")"});
  for (const OtherProgramChange& c : wire.otherPrograms)
    if (in(c.atUs))
      lines.push_back({c.atUs, "another program sets register " + std::to_string(c.registerNumber) + " of " +
                                   unitName(c.unit) + " to " + std::to_string(c.value)});
  for (const RamChange& c : wire.ramChanges)
    if (in(c.atUs))
      lines.push_back({c.atUs, unitName(c.unit) + " RAM changed" +
                                   (c.keptBefore ? "" : " (block before not kept)") +
                                   ", before: " + hex(c.before)});
  for (const LineNote& n : wire.notes)
    if (in(n.atUs)) lines.push_back({n.atUs, n.text});
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (const auto& [at, line] : lines)
    text += "  " + std::to_string(at / 1000) + "." + std::to_string(at / 100 % 10) + " ms  " + line + "\n";
  return text;
}

}  // namespace dravo::chaos
