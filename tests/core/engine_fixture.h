// The link engine on a fake line with fake timers: the test calls the ticks, feeds the
// unit's bytes and reads what was written.
#pragma once

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/recording_listener.h"
#include "support/unit_at_check.h"

namespace dravo::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes registerBlockBytes(std::uint8_t fill, std::uint8_t first = 0x01) {
  Bytes b(34, fill);
  b[0] = first;
  b[33] = 0x03;
  return b;
}

inline const Bytes kPoll{0x02, 0x0F, 0x03};
inline const Bytes kReadRegisters{0x02, 0xFF, 0x03};
inline const Bytes kReadDiagnostics{0x02, 0x80, 0x03};

class Engine : public ::testing::Test {
 protected:
  FakeLine line;
  FakeTimer obeznik, zpozdeni, zpozServis, replyTimeout;
  FakeClock clock;
  RegisterBlock image;
  RecordingListener listener;
  LinkEngine engine{line, {obeznik, zpozdeni, zpozServis, replyTimeout, clock}, image, listener};
  UnitAtCheck<FakeLine> unit{line, engine, [this] { engine.CP1RxChar(); }};

  void SetUp() override {
    obeznik.enable();
    listener.image = &image;
    unit.ram = registerBlockBytes(0);  // what a check before a change finds, until a test gives a block
  }

  void answer(const Bytes& bytes) {
    unit.gave(bytes);
    line.feed(bytes);
    engine.CP1RxChar();
  }
  // A poll answered with a live frame, 10 ms after the one before.
  void poll(std::uint8_t tps, std::uint8_t lambda, std::uint8_t position, std::uint8_t code = 0) {
    clock.now += 10;
    engine.ObeznikTimer();
    answer({0x02, tps, lambda, position, code, 0x03});
  }
  // A block request answered the same way twice: the block is taken.
  void answerTwice(const Bytes& block) {
    answer(block);
    answer(block);
  }
  // The delay ticks of the queued sends, until none is left.
  void runDelays() {
    for (int i = 0; i < 100 && zpozdeni.on; ++i) engine.ZpozdeniTimer();
  }
};

}  // namespace dravo::testing
