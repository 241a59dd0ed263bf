/*
 * Checks how a sequence of block reads and unit changes becomes history events. A change that
 * alters registers waits in the journal until a read-back supplies the block after it, while
 * clearing errors and writing a service record give their event at once. Each table case runs its
 * steps on a new journal, collects what the calls return and compares it in order with the
 * expected list.
 */
#include "core/history/session_journal.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/register_images.h"

namespace dravo {
namespace {

RegisterImage block(std::uint8_t fill) { return testing::filledImage(fill); }

// An event as the table writes it: its kind, the fill of its image and of the block before
// it (0: none), its detail.
struct Kept {
  EventKind kind;
  int image, before;
  std::string detail;
  bool operator==(const Kept&) const = default;
};

// Any byte between the markers shows the fill, so byte 1 stands for the whole image. As 0 means no
// image, the cases must use fills other than 0.
Kept keptOf(const HistoryEvent& e) {
  return {e.kind, e.image ? (*e.image)[1] : 0, e.before ? (*e.before)[1] : 0, e.detail};
}

struct Case {
  const char* name;
  std::function<void(SessionJournal&, std::vector<HistoryEvent>&)> steps;
  std::vector<Kept> kept;
};

void read(SessionJournal& j, std::vector<HistoryEvent>& out, BlockPurpose why, std::uint8_t fill) {
  const RegisterImage b = block(fill);
  // One block can complete several waiting changes, so blockRead returns a list and its order is
  // kept.
  for (HistoryEvent& e : j.blockRead(why, b)) out.push_back(std::move(e));
}
void change(SessionJournal& j, std::vector<HistoryEvent>& out, UnitChange what,
            const std::string& detail = {}) {
  // No value comes back for a change that has to wait for its read-back.
  if (auto e = j.changeStarted(what, detail)) out.push_back(std::move(*e));
}

using P = BlockPurpose;
using C = UnitChange;
using K = EventKind;

TEST(SessionJournal, KeepsReadsAndEachChangeWithTheBlocksBeforeAndAfter) {
  const Case cases[] = {
      {"a read is kept", [](auto& j, auto& o) { read(j, o, P::Asked, 5); }, {{K::Read, 5, 0, ""}}},
      {"a restore point alone is no event", [](auto& j, auto& o) { read(j, o, P::RestorePoint, 5); }, {}},
      {"a send: the restore point kept before it, the read-back after",
       [](auto& j, auto& o) {
         j.restorePointKept("zaloha/2026-12-16_10-32-05.cfg");
         read(j, o, P::RestorePoint, 5);
         change(j, o, C::SendBlock);
         // The path kept before the send has to stay with it. If this later one replaced it, the
         // event would point to a copy made after the change.
         j.restorePointKept("zaloha/2026-12-16_10-32-06.cfg");  // the read-back's own, kept first
         read(j, o, P::ReadBack, 6);
       },
       {{K::Send, 6, 5, "zaloha/2026-12-16_10-32-05.cfg"}}},
      {"single writes and a block send are one send",
       [](auto& j, auto& o) {
         read(j, o, P::Connection, 5);
         // Two changes of the same kind before one read-back merge into one Send, with the block
         // read before the first as its before.
         change(j, o, C::RegisterWrite);
         change(j, o, C::SendBlock);
         read(j, o, P::ReadBack, 6);
       },
       {{K::Read, 5, 0, ""}, {K::Send, 6, 5, ""}}},
      {"a reset",
       [](auto& j, auto& o) {
         read(j, o, P::Asked, 5);
         change(j, o, C::FactoryReset);
         read(j, o, P::ReadBack, 9);
       },
       {{K::Read, 5, 0, ""}, {K::FactoryReset, 9, 5, ""}}},
      {"a send and its copy to EEPROM read back together",
       [](auto& j, auto& o) {
         read(j, o, P::RestorePoint, 5);
         change(j, o, C::SendBlock);
         // A different kind does not merge: the read-back completes both, the send first, with the
         // same before and after.
         change(j, o, C::RamToEeprom);
         read(j, o, P::ReadBack, 6);
       },
       {{K::Send, 6, 5, ""}, {K::Eeprom, 6, 5, ""}}},
      {"errors cleared and a service record are kept as they go out",
       [](auto& j, auto& o) {
         change(j, o, C::ClearErrors);
         change(j, o, C::ServiceRecord, "2026-12-16 123456 km");
       },
       {{K::ClearErrors, 0, 0, ""}, {K::Service, 0, 0, "2026-12-16 123456 km"}}},
      {"a send never read back: its result not known, the next unit's block a read",
       [](auto& j, auto& o) {
         read(j, o, P::Asked, 5);
         change(j, o, C::EepromToRam);
         // Closes the waiting change without an image. Otherwise the next connection's block,
         // perhaps from another unit, would be recorded as its result.
         for (HistoryEvent& e : j.unitMayHaveChanged()) o.push_back(std::move(e));
         read(j, o, P::Connection, 7);
       },
       {{K::Read, 5, 0, ""}, {K::EepromToRam, 0, 5, ""}, {K::Read, 7, 0, ""}}},
      {"a read-back with nothing waiting is a read",
       [](auto& j, auto& o) { read(j, o, P::ReadBack, 6); },
       {{K::Read, 6, 0, ""}}},
  };
  for (const Case& c : cases) {
    SessionJournal journal;
    std::vector<HistoryEvent> events;
    c.steps(journal, events);
    std::vector<Kept> kept;
    for (const HistoryEvent& e : events) kept.push_back(keptOf(e));
    EXPECT_EQ(kept, c.kept) << c.name;
  }
}

}  // namespace
}  // namespace dravo
