// Rules 1 to 3 judged from the recorded wire alone: what each unit got, when, and what was on
// disk then. Nothing here asks the program what it believed.
//
// 1. No byte meant for one unit reaches another: a write taken by a unit whose register block
//    (or, once diagnostics were read, whose diagnostic block) was not the last one read.
// 2. Nothing is written into a unit unless its register block (and its diagnostic block, once
//    the program has read diagnostics) was read immediately before: no swap, no silence (a
//    frame that went to nobody), no adapter replugged and no change by another program
//    between that read and the write.
// 3. At the moment a change reaches a unit's registers, the block it overwrites is in a file
//    of data/zaloha.
//
// What the physics cannot tell is not judged: a unit that changed after the PC's last frame
// before a write and before the write itself (the few milliseconds between a read's answer
// and the write that follows it at once) could not have been seen by any read, so such a
// write is counted as unjudged. A write is an operation: 02 EE 03 with its block, STAVJ's
// write with the RAM to EEPROM copy behind it, the seven frames of a service record.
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
  int writes = 0;      // write operations a unit took
  int unjudged = 0;    // a unit changed in the instant before a write: nothing could tell
  int ramChanges = 0;  // register blocks a frame overwrote
  std::vector<Violation> violations;
};

WireVerdict judgeWire(const Wire& wire);

// The wire between two moments as text, a line a frame or event: to read a violation by.
std::string wireText(const Wire& wire, Micros fromUs, Micros toUs);

}  // namespace dravo::chaos
