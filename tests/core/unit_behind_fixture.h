// The engine with unit A behind the line, and what the tests do to it: polls missed, reads
// not answered, diagnostic blocks.
#pragma once

#include "core/engine_fixture.h"

namespace dravo {

using testing::Bytes;
using testing::kPoll;
using testing::kReadDiagnostics;
using testing::kReadRegisters;
using testing::registerBlockBytes;

// The checks before every change are what these tests are about: the test answers them.
class UnitBehind : public testing::Engine {
 protected:
  UnitBehind() { unit.on = false; }
  // Unit A's block, read on connection: every register 10.
  void connectToUnitA() {
    engine.lineRestored();
    if (engine.pendingReply() == PendingReply::AwaitDiagnostics) answerTwice(diagnostics(19, 5000));
    answerTwice(registerBlockBytes(10));
    line.takeWritten();
    listener.purposes.clear();
    listener.verdicts.clear();
  }
  // A poll that gets no answer at all: its time-out ends it.
  void missedPoll() {
    engine.ObeznikTimer();
    engine.ReplyTimeoutTimer();
  }
  // A block request whose two tries get no answer.
  void readNotAnswered() {
    engine.ReplyTimeoutTimer();
    engine.ReplyTimeoutTimer();
  }
  // A change's check: the diagnostic block, then the register block, then (for a change that
  // writes it) the diagnostic block again. A single write is checked once its 50 ms have passed.
  void answerCheck(const Bytes& diagnosticBlock, const Bytes& registers) {
    if (engine.pendingReply() == PendingReply::SendRegisterWrite) engine.ZpozdeniTimer();
    answerTwice(diagnosticBlock);
    answerTwice(registers);
    if (engine.pendingReply() == PendingReply::AwaitDiagnostics && engine.checking())
      answerTwice(diagnosticBlock);
  }
  Bytes lastThree(const Bytes& written) {
    return written.size() < 3 ? written : Bytes(written.end() - 3, written.end());
  }
  // A diagnostic block: version, model, year, and the running times in 96 s counts.
  Bytes diagnostics(std::uint8_t year, std::uint32_t total) {
    Bytes b(34, 0);
    b[0] = 0x02, b[1] = 3, b[2] = 7, b[3] = year;
    for (int i = 0; i < 3; ++i)
      b[static_cast<std::size_t>(4 + i)] = static_cast<std::uint8_t>(total >> (8 * i));
    b[33] = 0x03;
    return b;
  }
};

}  // namespace dravo
