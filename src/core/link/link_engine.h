// The link engine: one exchange with the unit at a time, driven by the poll tick, the 50 ms
// delay tick, the service-record tick, the reply time-out and the bytes-arrived event.
//
// Every request the technician makes waits in one queue and goes out in the order made;
// polling runs only while the queue is empty. Nothing here ever waits for the line: bytes
// are gathered as they arrive, and an answer that stops short ends with the reply time-out.
//
// The exchange state PendingReply says what the bytes that arrive are read as:
//
//   state                 reads                       then
//   AwaitLive (0)         a 6-byte live frame, while  AwaitLive; an emulation end code
//                         a poll is out               queues the register block read
//   AwaitRegisters (1)    the 34-byte register block  AwaitLive once two reads agree, or
//                                                     the read has been given up
//   SendRegisterWrite (3) nothing: a single write     AwaitLive at the next poll
//                         waits for the delay tick
//   AwaitDiagnostics (4)  the 34-byte diagnostic      as AwaitRegisters
//                         block
//   SendRegisterBlock (5) nothing: the block waits    AwaitLive at the next poll
//                         for the delay tick
//
// There is no 2: the values are the ones the tool has always given these states (traces and
// tests show them as numbers), and 2 was never given to any.
#pragma once

#include <string>

#include "core/link/link_layers.h"

namespace dravo {

// The events of the line and its timers, and the technician's requests; what it knows is
// asked of LinkState.
class LinkEngine final : public LinkScheduler {
 public:
  // IMAGE is the screen's: sent between its markers when a block is sent, read for STAVJ,
  // never changed.
  LinkEngine(SerialLine& line, LinkTimers timers, const RegisterBlock& image, LinkListener& listener)
      : LinkScheduler(line, timers, image, listener) {}

  // Events.
  void ObeznikTimer();
  void ZpozdeniTimer();
  void ZpozServisTimer();
  void ReplyTimeoutTimer();
  void CP1RxChar();
  void lineFailed(const std::string& reason);  // the port reported a failure by itself
  void lineClosed();  // the port is closed on purpose (another is chosen): nothing is reported
  // A port is open again: the unit's block is read first (unless told not to), then polling
  // resumes. The image is untouched.
  void lineRestored(ConnectionRead read = ConnectionRead::Yes);
  // The poll's interval, for how long a silence may last before the unit may have changed.
  void setPollInterval(int ms) { pollIntervalMs_ = ms; }
  // A poll tick that asked nothing (a recording is on the screen): the unit was not watched,
  // so its block is read before anything else.
  void pollHeld();

  // The technician's requests, queued in the order made. Each that changes the unit goes out
  // only after the unit was read and judged just before it: its diagnostic block, then its
  // register block (kept as a restore point). No silence decides whether this read happens:
  // it is part of the change. Another unit, or settings changed by another tool, drop the
  // change unsent; a check not answered drops it and leaves the unit unknown. What the change
  // left is read back, the diagnostic block first.
  void readRegisters();
  void readDiagnostics();
  void sendRegisterBlock(Backup backup = Backup::Required);
  void queueRegisterWrite(std::uint8_t address, std::uint8_t value);
  // STAVJ is written first, built from the unit's own (the block last read), then the copy.
  void copyRamToEeprom(Backup backup = Backup::Required);
  void factoryReset(Backup backup = Backup::Required);     // read back when the unit has settled
  void copyEepromToRam(Backup backup = Backup::Required);  // likewise

  void clearErrors();
  void startEmulation(std::uint8_t code);  // EmulateIdle or EmulateLoad
  // By hand: nothing is sent (the unit has no stop command). Live values are shown again and
  // the codes still watched; an end code reads the block back as at a normal end.
  void stopEmulation();
  void startServiceRecord(ServiceDate date);
};

}  // namespace dravo
