// The link engine driven by any input, read as a program: each byte an operation (a request,
// a tick, a failure) or a run of bytes from the unit. The image keeps its markers, and only
// frames that pass their test are shown.
#include <cstdlib>

#include "support/fakes.h"
#include "support/recording_listener.h"

namespace {

using namespace dravo;

struct Rig {
  testing::FakeLine line;
  testing::FakeTimer obeznik, zpozdeni, zpozServis, replyTimeout;
  testing::FakeClock clock;
  RegisterBlock image;
  testing::RecordingListener listener;
  LinkEngine engine{line, {obeznik, zpozdeni, zpozServis, replyTimeout, clock}, image, listener};
};

void operate(Rig& r, std::uint8_t op, std::uint8_t arg) {
  LinkEngine& e = r.engine;
  switch (op % 20) {
    case 0: e.ObeznikTimer(); break;
    case 1: e.ZpozdeniTimer(); break;
    case 2: e.ZpozServisTimer(); break;
    case 3: e.ReplyTimeoutTimer(); break;
    case 4: e.readRegisters(); break;
    case 5: e.readDiagnostics(); break;
    case 6: e.sendRegisterBlock(arg & 1 ? Backup::Waived : Backup::Required); break;
    case 7: e.queueRegisterWrite(arg, static_cast<std::uint8_t>(arg * 7)); break;
    case 8: e.copyRamToEeprom(arg & 1 ? Backup::Waived : Backup::Required); break;
    case 9: e.factoryReset(arg & 1 ? Backup::Waived : Backup::Required); break;
    case 10: e.copyEepromToRam(arg & 1 ? Backup::Waived : Backup::Required); break;
    case 11: e.clearErrors(); break;
    case 12: e.startEmulation(arg & 1 ? EmulateLoad : EmulateIdle); break;
    case 13: e.stopEmulation(); break;
    case 14: e.startServiceRecord({2026, 12, 15}); break;
    case 15: e.lineFailed("fuzz"); break;
    case 16: e.lineRestored(); break;
    case 17: r.clock.now += arg * 20; break;  // up to five seconds of silence
    case 18: e.pollHeld(); break;
    default: e.lineClosed(); break;
  }
}

void check(const Rig& r) {
  if (r.image[0] != SOH || r.image[33] != ETX) std::abort();
  for (const auto& f : r.listener.live)
    if (f[0] != STX || f[5] != ETX) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Rig r;
  for (std::size_t i = 0; i < size;) {
    const std::uint8_t op = data[i++];
    const std::uint8_t arg = i < size ? data[i] : 0;
    if (op & 0x80) {  // bytes from the unit
      const std::size_t n = std::min<std::size_t>(op & 0x3F, size - i);
      r.line.incoming.insert(r.line.incoming.end(), data + i, data + i + n);
      i += n;
      r.engine.CP1RxChar();
    } else {
      operate(r, op, arg);
    }
    check(r);
  }
  return 0;
}
