// The link engine: one exchange with the unit at a time, driven by the poll tick, the 50 ms
// delay tick, the service-record tick and the bytes-arrived event.
//
// The exchange state PendingReply says what the bytes that arrive are read as:
//
//   state                 reads                       then
//   AwaitLive (0)         a 6-byte live frame, only   AwaitLive; AwaitRegisters when the frame
//                         while a poll is out         carried an emulation end code
//   AwaitRegisters (1)    the 34-byte register block  AwaitLive, polling resumes
//   SendRegisterWrite (3) nothing: a single write     the poll tick after the delayed send
//                         waits for the delay tick
//   AwaitDiagnostics (4)  the 34-byte diagnostic      AwaitLive, polling resumes
//                         block
//   SendRegisterBlock (5) nothing: the block waits    the poll tick after the delayed send
//                         for the delay tick
//
// There is no 2: the values are the ones the tool has always given these states (traces and
// tests show them as numbers), and 2 was never given to any.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/diagnostics/service_record.h"
#include "core/emulation/emulation_codes.h"
#include "core/link/frames.h"
#include "core/link/serial_line.h"
#include "core/registers/register_block.h"

namespace dravo {

enum class PendingReply : int {
  AwaitLive = 0,
  AwaitRegisters = 1,
  SendRegisterWrite = 3,
  AwaitDiagnostics = 4,
  SendRegisterBlock = 5,
};

// What the engine shows goes here; the main window implements it.
class LinkListener {
 public:
  virtual ~LinkListener() = default;
  virtual void liveFrameAccepted(const LiveFrame& frame) = 0;
  // While an emulation test runs, the code each live frame carries, judged. At an end code
  // the engine has ended the test and asked for the register block.
  virtual void emulationCodeAccepted(const EmulationOutcome& outcome) = 0;
  // The block has been copied over the register image.
  virtual void registerBlockAccepted() = 0;
  virtual void diagnosticBlockAccepted(const DiagnosticBlock& block) = 0;
  virtual void linkFailed(const std::string& reason) = 0;  // once; polling has stopped
  virtual std::uint32_t mileageForServiceRecord() = 0;     // read at each mileage frame
};

struct LinkTimers {
  Timer& obeznik;     // poll
  Timer& zpozdeni;    // 50 ms delayed send
  Timer& zpozServis;  // 50 ms service-record step
};

class LinkEngine {
 public:
  LinkEngine(SerialLine& line, LinkTimers timers, RegisterBlock& image, LinkListener& listener);

  // Events.
  void ObeznikTimer();
  void ZpozdeniTimer();
  void ZpozServisTimer();
  void CP1RxChar();
  void lineFailed(const std::string& reason);  // the port reported a failure by itself

  // Operations of the command handlers, each with its polling rule.
  void readRegisters();
  void readDiagnostics();
  void sendRegisterBlock();
  void queueRegisterWrite(std::uint8_t address, std::uint8_t value);
  void copyRamToEeprom(std::uint8_t stavj);
  void sendShortCommand(std::uint8_t code);            // factory reset, EEPROM to RAM, clear errors
  void startEmulation(std::uint8_t code);              // EmulateIdle or EmulateLoad
  void stopEmulation() { emulationRunning_ = false; }  // by hand: nothing is sent
  void startServiceRecord(ServiceDate date);

  PendingReply pendingReply() const { return pendingReply_; }
  bool emulationRunning() const { return emulationRunning_; }
  bool failed() const { return failed_; }
  int serviceStep() const { return serviceStep_; }
  std::size_t queuedSends() const { return queue_.size(); }

 private:
  // One step of the send queue, written on a delay tick.
  struct QueuedSend {
    enum Kind { Frame, Block } kind;
    std::vector<std::uint8_t> bytes;  // Frame: written as it stands; Block: the image at the tick
  };

  // The receive event, by exchange state.
  void receiveLiveFrame();
  void receiveRegisterBlock();
  void receiveDiagnosticBlock();
  void takeEmulationCode(std::uint8_t byte);
  void readRegistersAfterEmulation();

  bool write(std::span<const std::uint8_t> bytes);
  std::size_t read(std::span<std::uint8_t> into);
  bool writeCommand(std::uint8_t code);
  void writeRequest(std::uint8_t code);  // a request that expects an answer
  bool finishPollInFlight();
  void enqueue(QueuedSend send);
  bool sendsPending() const { return !queue_.empty() || serviceRecordWaiting_; }
  void resumePolling();  // unless queued sends will resume it themselves
  void fail(const std::string& reason);

  SerialLine& line_;
  LinkTimers timers_;
  RegisterBlock& image_;
  LinkListener& listener_;

  PendingReply pendingReply_ = PendingReply::AwaitLive;
  bool emulationRunning_ = false;
  bool failed_ = false;
  bool pollInFlight_ = false;  // a poll was written and its answer not yet read
  FrameBuffer commandFrame_ = makeCommandFrame();
  FrameBuffer registerWriteFrame_ = makeRegisterWriteFrame();
  FrameBuffer serviceFrame_ = makeServiceFrame();
  LiveFrame liveFrame_{};
  std::array<std::uint8_t, BlockLength> blockBuffer_{};
  std::deque<QueuedSend> queue_;

  bool serviceRecordWaiting_ = false;  // starts when the send queue has drained
  int serviceStep_ = 0;
  ServiceDate serviceDate_{};
};

}  // namespace dravo
