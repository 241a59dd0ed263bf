// The serial adapter's writes never hold the event loop: a frame is queued and goes out from
// the loop, and one that cannot go out is the port's failure once its time is up. The far end
// holds the line as a terminal stopped by XOFF does: it takes nothing until it is started again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>

#include "core/link/link_messages.h"
#include "sim/pty_server.h"
#include "support/qt_link.h"
#include "support/stall_meter.h"
#include "support/wait.h"

namespace dravo {
namespace {

using testing::runEventsFor;
using testing::waitUntil;

const std::vector<std::uint8_t> Poll = {STX, PollLive, ETX};

// The budget of a three-byte frame is 1.3 s: a write that waited for the line would take it.
constexpr int WaitedForTheLineMs = 1000;

// Output to the line stopped and started again, through a descriptor of the terminal's own
// opened before the port takes the terminal for itself.
class LineHold {
 public:
  explicit LineHold(const std::string& device)
      : fd_(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
  ~LineHold() {
    if (fd_ < 0) return;
    release();
    ::close(fd_);
  }
  LineHold(const LineHold&) = delete;
  LineHold& operator=(const LineHold&) = delete;
  bool hold() { return fd_ >= 0 && ::tcflow(fd_, TCOOFF) == 0; }
  bool release() { return fd_ >= 0 && ::tcflow(fd_, TCOON) == 0; }

 private:
  int fd_;
};

// The port on a pseudo-terminal whose other end nobody answers from: what reaches it is read
// by the test.
class HeldPort : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[256] = {};
    ASSERT_EQ(::openpty(&far_, &near_, name, nullptr, nullptr), 0);
    ::fcntl(far_, F_SETFL, ::fcntl(far_, F_GETFL) | O_NONBLOCK);
    hold = std::make_unique<LineHold>(name);
    ASSERT_TRUE(port.open(name).ok);
    port.onFailure([this](const std::string& why) { failures.push_back(why); });
    ASSERT_TRUE(hold->hold());
  }
  void TearDown() override {
    port.close();
    hold.reset();
    if (near_ >= 0) ::close(near_);
    if (far_ >= 0) ::close(far_);
  }
  std::vector<std::uint8_t> arrived() {
    std::uint8_t buffer[64];
    const ssize_t n = ::read(far_, buffer, sizeof buffer);
    return n > 0 ? std::vector<std::uint8_t>(buffer, buffer + n) : std::vector<std::uint8_t>{};
  }

  int far_ = -1, near_ = -1;
  std::unique_ptr<LineHold> hold;
  QtSerialLine port;
  std::vector<std::string> failures;
};

TEST_F(HeldPort, AFrameThatCannotGoOutFailsThePortWhileTheLoopGoesOn) {
  QElapsedTimer call;
  call.start();
  ASSERT_TRUE(port.write(Poll));
  EXPECT_LT(call.elapsed(), WaitedForTheLineMs);
  const testing::StallMeter loop;
  int ticksWhilePending = 0;
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&] { ticksWhilePending += failures.empty(); });
  ticking.start(10);
  ASSERT_TRUE(waitUntil([&] { return !failures.empty(); }));
  runEventsFor(200);  // told once
  EXPECT_EQ(failures, std::vector<std::string>{message(LinkMsg::WriteFailed)});
  EXPECT_GT(ticksWhilePending, 0);
  EXPECT_LT(loop.longestMs(), WaitedForTheLineMs);
  EXPECT_FALSE(port.isOpen());
  EXPECT_EQ(port.failureReason(), message(LinkMsg::WriteFailed));
  EXPECT_FALSE(port.write(Poll));
  EXPECT_TRUE(arrived().empty());
}

TEST_F(HeldPort, AFrameHeldUpGoesOutWhenTheLineMovesAgainAndNothingFails) {
  ASSERT_TRUE(port.write(Poll));
  runEventsFor(200);
  EXPECT_TRUE(arrived().empty());
  ASSERT_TRUE(hold->release());
  std::vector<std::uint8_t> got;
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<std::uint8_t> more = arrived();
    got.insert(got.end(), more.begin(), more.end());
    return got.size() >= Poll.size();
  }));
  EXPECT_EQ(got, Poll);
  runEventsFor(1500);  // past the frame's time, which ended when it went out
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(port.isOpen());
}

// The link over the simulated unit: a line that stops taking bytes ends it with the write's
// failure, once, and polling stops; meanwhile the loop runs the link's own time-outs.
TEST(SerialWriteLink, ALineThatTakesNothingEndsTheLinkWithoutHoldingTheLoop) {
  sim::PtyServer unit({}, {.lineSpeed = true});
  const std::string device = unit.openPseudoTerminal();
  ASSERT_FALSE(device.empty());
  LineHold hold(device);
  unit.start();
  testing::PtyLink link(device);
  ASSERT_TRUE(link.opened);
  link.obeznik.enable();
  ASSERT_TRUE(waitUntil([&] { return link.listener.live.size() >= 2; }));
  const std::uint64_t unansweredBefore = link.engine.pollsNotAnswered();
  const testing::StallMeter loop;
  ASSERT_TRUE(hold.hold());
  ASSERT_TRUE(waitUntil([&] { return !link.listener.failures.empty(); }));
  runEventsFor(200);
  EXPECT_EQ(link.listener.failures, std::vector<std::string>{message(LinkMsg::WriteFailed)});
  EXPECT_GT(link.engine.pollsNotAnswered(), unansweredBefore);  // timed out while held
  EXPECT_LT(loop.longestMs(), WaitedForTheLineMs);
  EXPECT_FALSE(link.obeznik.enabled());
  EXPECT_FALSE(link.port.isOpen());
}

}  // namespace
}  // namespace dravo
