// Rules 1 to 3 judged from the recorded wire alone: what each unit got, when, and what was on
// disk then. Nothing here asks the program what it believed, and each judgement rests on what
// the line itself saw:
//
// 1. No byte meant for one unit reaches another. What the PC means a write for is what it last
//    heard: the unit whose register block (and, once diagnostics were read, whose diagnostic
//    block) it read last. The line records which unit each frame reached, so a write taken by
//    another unit is a fact of the wire.
// 2. Nothing is written into a unit unless its register block (and its diagnostic block, once
//    the program has read diagnostics) was read immediately before, with nothing between that
//    read and the write that could have changed what is behind the line: a swap (another unit
//    heard the PC), a silence a frame fell into (the PC saw a frame go unanswered), the adapter
//    replugged (the PC's port failed), or a change by another program (the line made it). A
//    silence no frame fell into, and a unit behind the line for an instant in which the PC said
//    nothing, left no trace any read could find, so they count for nothing. Another program's
//    change to a register asks for the register block again, not the diagnostics: it leaves the
//    unit the same unit.
// 3. At the moment a change reaches a unit's registers, the block it overwrites is in a file of
//    data/zaloha: the line looks at the folder before it hands the frame to the unit, so a file
//    written later came too late. Only the RAM is judged: the PC cannot read the EEPROM without
//    overwriting the RAM with it, so no backup could have held it.
//
// What the physics cannot tell is not judged: a unit that changed after the PC's last frame
// before a write, in the moment before the write (half a second: a read's answer and the
// write that follows it on the delay tick), could not have been seen by any read, so such a
// write is counted as unjudged. A
// write is an operation: 02 EE 03 with its block, STAVJ's write with the RAM to EEPROM copy
// behind it, the seven frames of a service record; the unit may change between its frames
// without the PC being able to see it.
#pragma once

#include <string>
#include <vector>

#include "e2e/chaos/wire_record.h"

namespace dravo::chaos {

struct Violation {
  int rule = 0;
  Micros atUs = 0;
  std::string what;
  Micros fromUs = 0;  // where the wire worth reading about it begins
};

struct WireVerdict {
  int writes = 0;                        // write operations a unit took
  int unjudged = 0;                      // a unit changed in the instant before a write: nothing could tell
  std::vector<std::string> unjudgedWhy;  // each, with its time, for whoever reads the wire
  int ramChanges = 0;                    // register blocks a frame overwrote
  std::vector<Violation> violations;
};

WireVerdict judgeWire(const Wire& wire);

// The wire between two moments as text, a line a frame or event: to read a violation by.
std::string wireText(const Wire& wire, Micros fromUs, Micros toUs);

}  // namespace dravo::chaos
