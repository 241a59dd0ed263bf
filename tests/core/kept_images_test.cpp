// Unsent edits belong to their unit: what the screen's image, its edits and the compare
// dialog's "před přerušením" become as units come and go behind the cable.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/unit/unit_memory.h"

namespace dravo {
namespace {

using Block = UnitMemory::Block;
constexpr int None = -1;

// Units, the screen and the technician's hands, played from a script of words:
//   A, B, ...  that unit answers after a gap (its block holds its letter's fill: A 10, B 20);
//              the identity rule's verdict: the same unit when it answered last, else another
//   A'         A's twin: A's block, but its diagnostics say another unit
//   A~         A, its VychPolMotoru changed by another tool (its diagnostics say the same unit)
//   A!         A's block read by the technician ("Načíst z ŘJ"), not after a gap
//   +N         VolDorMax edited to N on the screen, not sent
//   w, W       VolDorMax written as on the screen, not read back; taken by the unit (w) or lost (W)
//   f          a file opened (fill 50)
//   y          the offer of the edits kept for the unit that answered taken
class Bench {
 public:
  void play(std::string_view script) {
    std::istringstream words{std::string(script)};
    for (std::string word; words >> word;) act(word);
  }
  RegisterBlock screen;
  UnitMemory memory;
  int offered = None;  // VolDorMax of the image offered on the last answer

 private:
  static Block filled(std::uint8_t fill) {
    Block b;
    b.fill(fill);
    b[0] = SOH;
    b[33] = ETX;
    return b;
  }
  void act(const std::string& word) {
    if (word[0] == '+') {
      screen[reg::VolDorMax] = static_cast<std::uint8_t>(std::stoi(word.substr(1)));
    } else if (word == "w" || word == "W") {
      sent_.record(reg::VolDorMax, screen[reg::VolDorMax]);
      if (word == "w") units_[behind_][reg::VolDorMax] = screen[reg::VolDorMax];
    } else if (word == "f") {
      screen.assign(filled(50));
      memory.imageReplaced(screen.bytes(), ImageOrigin::File);
    } else if (word == "y") {
      memory.takeBackKept(*memory.kept().behindCable(), screen);
    } else {
      answer(word);
    }
  }
  void answer(const std::string& word) {
    const bool twin = word.find('\'') != std::string::npos, changed = word.find('~') != std::string::npos;
    const std::string unit = word.substr(0, twin ? 2 : 1);
    if (!units_.count(unit))
      units_[unit] = twin ? units_[word.substr(0, 1)] : filled(std::uint8_t((word[0] - 'A' + 1) * 10));
    if (changed) units_[unit][reg::VychPolMotoru] = 99;
    const UnitVerdict verdict = behind_.empty()   ? UnitVerdict::FirstSight
                                : changed         ? UnitVerdict::ChangedElsewhere
                                : unit == behind_ ? UnitVerdict::Same
                                                  : UnitVerdict::Other;
    const BlockPurpose purpose = word.back() == '!' ? BlockPurpose::Asked : BlockPurpose::Connection;
    const BlockTaken taken = memory.take({units_[unit], purpose, false, sent_, {verdict, false, {}}}, screen);
    sent_.clear();
    behind_ = unit;
    offered = taken.offered.empty() ? None : (*memory.kept().behindCable())[reg::VolDorMax];
  }
  std::map<std::string, Block> units_;  // what each unit's RAM holds
  std::string behind_;
  SentRegisters sent_;
};

int volDorMaxOf(const Block* image) { return image ? (*image)[reg::VolDorMax] : None; }

TEST(KeptImages, UnsentEditsStayWithTheirUnit) {
  struct Case {
    const char* what;
    const char* script;
    int offered;              // on the last answer: VolDorMax of the image offered
    int screen;               // VolDorMax on the screen at the end
    std::size_t unsent;       // registers on the screen the unit does not hold
    int behindCable, newest;  // VolDorMax of the images kept: the unit behind the cable's, the last
  };
  const Case cases[] = {
      {"A's edit is offered when A answers again, and taken", "A +123 B A y", 123, 123, 1, None, None},
      {"offered, not taken: kept in Ctrl+D as this unit's", "A +123 B A", 123, 10, 0, 123, 123},
      {"B's edits never replace A's", "A +123 B +55 A y", 123, 123, 1, None, 55},
      {"each unit's come back to it", "A +123 B +55 C A", 123, 10, 0, 123, 55},
      {"nothing unsent: nothing kept, nothing asked", "A B A", None, 10, 0, None, None},
      {"the same unit again keeps its edits on the screen", "A +123 A", None, 123, 1, None, None},
      {"a unit's newer edits replace its older ones", "A +123 B A +124 B A y", 124, 124, 1, None, None},
      {"a twin never gets the edits of the unit it replaced", "A +123 A'", None, 10, 0, None, 123},
      {"the unit back from its twin gets its own", "A +123 A' A", 123, 10, 0, 123, 123},
      {"recognised by a write it took", "A +123 w +125 B A", 125, 123, 0, 125, 125},
      {"recognised by its RAM when the write was lost", "A +123 W +125 B A", 125, 10, 0, 125, 125},
      {"edits the unit holds already: nothing to offer", "A +123 W +10 B A", None, 10, 0, None, None},
      {"the technician's read of another unit keeps and offers alike", "A +123 B! A!", 123, 10, 0, 123, 123},
      {"a file stays on the screen: nothing kept of it, A's known", "A +123 B f A", None, 50, 31, 123, 123},
      {"changed by another tool: kept, not taken for the unit it was", "A +123 A~", None, 10, 0, None, 123},
      {"nine units left edits: the first gives way", "A +1 B +2 C +3 D +4 E +5 F +6 G +7 H +8 I +9 J A", None,
       10, 0, None, 9},
      {"nine units left edits: the second is kept", "A +1 B +2 C +3 D +4 E +5 F +6 G +7 H +8 I +9 J B", 2, 20,
       0, 2, 9},
      {"nine units left edits: never the one behind the cable gives way",
       "A +1 B +2 C +3 D +4 E +5 F +6 G +7 H +8 I +9 A", 1, 10, 0, 1, 9},
  };
  for (const Case& c : cases) {
    Bench bench;
    bench.play(c.script);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bench.offered, c.offered);
    EXPECT_EQ(bench.screen[reg::VolDorMax], c.screen);
    EXPECT_EQ(bench.memory.unsentRegisters(bench.screen.bytes()).size(), c.unsent);
    EXPECT_EQ(volDorMaxOf(bench.memory.kept().behindCable()), c.behindCable);
    EXPECT_EQ(volDorMaxOf(bench.memory.kept().newest()), c.newest);
  }
}

// An offer answered after the unit behind the cable changed again is for a unit gone.
TEST(KeptImages, AnOfferTakenTooLateChangesNothing) {
  Bench bench;
  bench.play("A +123 B A");
  const Block offered = *bench.memory.kept().behindCable();
  bench.play("C");
  bench.memory.takeBackKept(offered, bench.screen);
  EXPECT_EQ(bench.screen[reg::VolDorMax], 30);
  EXPECT_EQ(volDorMaxOf(bench.memory.kept().newest()), 123);  // still kept for A
}

}  // namespace
}  // namespace dravo
