// What the status line says, when live values are stale, which port is opened, how a lost
// adapter is recognised, and why a port would not open.
#include <gtest/gtest.h>

#include <cerrno>

#include "core/link/connection_monitor.h"
#include "core/link/link_messages.h"
#include "core/registers/register_messages.h"
#include "core/settings/plurals.h"
#include "core/settings/port_choice.h"
#include "core/settings/port_errors.h"

namespace dravo {
namespace {

using S = ConnectionState;

// Values are stale once the last frame is older than one second or three polling intervals,
// whichever is longer.
TEST(ConnectionMonitor, StatesAndTheStaleRule) {
  struct Case {
    const char* what;
    std::int64_t now;
    int interval;
    bool polling;  // polling runs: not in an emulation test
    S state;
    bool stale;
  };
  // One monitor serves all the cases: they only ask about different moments, and the last frame
  // stays at 100 ms.
  ConnectionMonitor m;
  m.portOpened(0);
  m.liveFrameAccepted(100);
  // The age is now less 100. At 1101 it is 1001 ms, past the one second that applies to an
  // interval of 250. With 500 the limit is 1500, so 1101 still passes and 1601, at 1501 ms, does
  // not. An emulation test or an interval of 0 means no frames are expected, so silence proves
  // nothing.
  const Case cases[] = {
      {"a frame just now", 200, 250, true, S::Connected, false},
      {"one second is the limit", 1100, 250, true, S::Connected, false},
      {"past one second", 1101, 250, true, S::NotAnswering, true},
      {"three intervals when longer", 1101, 500, true, S::Connected, false},
      {"three long intervals", 1601, 500, true, S::NotAnswering, true},
      {"an emulation test", 5000, 250, false, S::Connected, false},
      {"polling off", 5000, 0, true, S::Connected, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.state(c.now, c.interval, c.polling), c.state) << c.what;
    EXPECT_EQ(m.liveValuesStale(c.now, c.interval, c.polling), c.stale) << c.what;
  }
  m.liveFrameAccepted(5000);  // the next frame restores
  EXPECT_EQ(m.state(5001, 250, true), S::Connected);
}

TEST(ConnectionMonitor, ALostPortAndOneThatNeverOpened) {
  ConnectionMonitor m;
  m.portOpened(0);
  m.portLost();
  EXPECT_EQ(m.state(5001, 250, true), S::Reconnecting);
  EXPECT_TRUE(m.liveValuesStale(5001, 250, true));
  // Having been open once is what counts: the same call on a monitor that never opened gives
  // CannotOpen below.
  m.openFailed("zařízení neexistuje");  // a reopening that failed: still reconnecting
  EXPECT_EQ(m.state(6001, 250, true), S::Reconnecting);
  m.portOpened(7000);
  // The opening itself is enough to be connected, before any live frame has come.
  EXPECT_EQ(m.state(7001, 250, true), S::Connected);

  ConnectionMonitor never;
  never.openFailed("přístup odepřen");
  EXPECT_EQ(never.state(0, 250, true), S::CannotOpen);
  EXPECT_EQ(never.openFailure(), "přístup odepřen");
}

TEST(ConnectionMonitor, FramesInTheLastSecond) {
  ConnectionMonitor m;
  m.portOpened(0);
  // 200 frames, ten milliseconds apart, the last at 1990.
  for (int t = 0; t < 2000; t += 10) m.liveFrameAccepted(t);
  // The second before 1999 holds the frames from 1000 to 1990.
  EXPECT_EQ(m.framesPerSecond(1999), 100);
  EXPECT_EQ(m.framesPerSecond(2500), 49);  // 1510 to 1990: 1500 is a second old
  EXPECT_EQ(m.framesPerSecond(5000), 0);
}

// Polls every 100 ms for the seconds given, losing the share given; the loss said over the
// last minute, or nothing.
TEST(ConnectionMonitor, TheLinesLossesOverTheLastMinute) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stretches;  // seconds, answers lost of every 100
    std::optional<int> said;
  };
  // At ten polls a second, 30 s make 300 polls. In the last case the minute holds 300 clean polls
  // and 300 with a fifth lost, which averages to 10 percent; the earlier clean 90 s have dropped
  // out.
  const Case cases[] = {
      {"a clean line", {{30, 0}}, std::nullopt},
      {"a few lost: as good as clean", {{30, 2}}, std::nullopt},
      {"three in a hundred: still", {{30, 3}}, std::nullopt},
      {"four in a hundred: said", {{30, 4}}, 4},
      {"a noisy line", {{30, 9}}, 9},
      {"too few polls yet", {{1, 50}}, std::nullopt},
      {"noisy a minute ago, clean since", {{30, 30}, {70, 0}}, std::nullopt},
      {"clean, then a loose connector", {{120, 0}, {30, 20}}, 10},
  };
  for (const Case& c : cases) {
    // A new monitor for each case, so no losses carry over in its history.
    ConnectionMonitor m;
    // Running totals, as the monitor expects them: they grow through all stretches and are not
    // reset between them.
    std::uint64_t polls = 0, lost = 0;
    std::int64_t t = 0;
    for (const auto& [seconds, share] : c.stretches)
      for (int i = 0; i < seconds * 10; ++i, t += 100) {
        ++polls;
        // The losses fall together at the start of each hundred polls. In the case with too few
        // polls all ten are therefore lost, and still nothing is said.
        lost += (polls % 100) < static_cast<std::uint64_t>(share) ? 1 : 0;
        m.lineCounts(t, polls, lost);
      }
    EXPECT_EQ(m.lineLossPercent(), c.said) << c.what;
  }
}

TEST(PortChoice, CommandLineThenRememberedIfThereThenSettingsFile) {
  struct Case {
    const char *commandLine, *remembered;
    bool there;
    const char *settings, *opened;
  };
  // A bare name gets /dev/ in front, and a COM name becomes the ttyS port numbered one lower, so
  // COM2 opens /dev/ttyS1. This holds for a remembered name as well as for one from the settings
  // file.
  const Case cases[] = {
      {"ttyUSB1", "/dev/ttyUSB0", true, "COM2", "/dev/ttyUSB1"},
      {"", "/dev/ttyUSB0", true, "COM2", "/dev/ttyUSB0"},
      {"", "/dev/ttyUSB0", false, "COM2", "/dev/ttyS1"},
      {"", "", false, "COM3", "/dev/ttyS2"},
      {"", "COM1", true, "COM3", "/dev/ttyS0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(portToOpen(c.commandLine, c.remembered, c.there, c.settings), c.opened);
}

TEST(PortChoice, ALostAdapterIsKnownBySerialNumberOrByItsOnlyModel) {
  const PortIdentity ftdi{"/dev/ttyUSB0", "FT232R", "FTDI", "A12345", 0x0403, 0x6001, true};
  const PortIdentity bare{"/dev/ttyUSB0", "CH340", "", "", 0x1a86, 0x7523, true};
  const PortIdentity builtIn{"/dev/ttyS0", "", "", "", 0, 0, false};
  // The copies keep vendor and product numbers and differ in device name, as an adapter does when
  // it comes back under another name.
  PortIdentity ftdiBack = ftdi, otherFtdi = ftdi, bareBack = bare, bareTwin = bare;
  ftdiBack.device = "/dev/ttyUSB3";
  otherFtdi.device = "/dev/ttyUSB1";
  otherFtdi.serialNumber = "B999";
  bareBack.device = "/dev/ttyUSB2";
  bareTwin.device = "/dev/ttyUSB5";
  // The other adapter of the same model stands before the right one, so taking the first model
  // match would give the wrong port.
  const std::vector<PortIdentity> now{builtIn, otherFtdi, ftdiBack, bareBack};
  EXPECT_EQ(sameAdapter(ftdi, now), "/dev/ttyUSB3");
  // There is no serial number to go by, but just one adapter of this model is present.
  EXPECT_EQ(sameAdapter(bare, now), "/dev/ttyUSB2");
  const std::vector<PortIdentity> twins{bareBack, bareTwin};
  EXPECT_EQ(sameAdapter(bare, twins), std::nullopt);  // two alike: cannot tell which
  // The built-in port is in the list unchanged and is still not matched: it has no USB identity to
  // be known by.
  EXPECT_EQ(sameAdapter(builtIn, now), std::nullopt);
  // A known serial number has to match; being the only one of its model is not enough then.
  EXPECT_EQ(sameAdapter(ftdi, std::vector<PortIdentity>{otherFtdi}), std::nullopt);
}

TEST(PortErrors, CausesAndTheDialoutMend) {
  struct Case {
    int error;
    PortOpenCause cause;
    const char* text;
  };
  // For an error without a cause of its own, the system's text passed to portOpenMessage is what
  // the user reads.
  const Case cases[] = {{ENOENT, PortOpenCause::NoSuchDevice, "zařízení neexistuje"},
                        {EACCES, PortOpenCause::PermissionDenied, "přístup odepřen"},
                        {EBUSY, PortOpenCause::Busy, "port používá jiný program"},
                        {ENOTTY, PortOpenCause::NotASerialPort, "není to sériový port"},
                        {EIO, PortOpenCause::Other, "Input/output error"}};
  for (const Case& c : cases) {
    EXPECT_EQ(portOpenCause(c.error), c.cause) << c.error;
    const std::string whole = portOpenMessage("/dev/ttyUSB0", c.cause, "Input/output error");
    EXPECT_NE(whole.find("/dev/ttyUSB0"), std::string::npos);
    EXPECT_NE(whole.find(c.text), std::string::npos) << whole;
    // The command to join the dialout group is shown for a refused permission and for no other
    // cause.
    EXPECT_EQ(whole.find("adduser $USER dialout") != std::string::npos,
              c.cause == PortOpenCause::PermissionDenied);
  }
}

TEST(Messages, ArgumentsTakeTheirPlaces) {
  // The count is put into its Czech plural form before it goes in as an argument.
  EXPECT_EQ(message(LinkMsg::StatusConnected, {"/dev/ttyUSB0", counted(98, Counted::FramesPerSecond)}),
            "/dev/ttyUSB0: připojeno, 98 rámců/s");
  EXPECT_EQ(message(RegisterMsg::SendsDifferLine, {"bieg jałowy MAX", "120", "100"}),
            "bieg jałowy MAX: odesláno 120, v ŘJ 100\n");
  EXPECT_EQ(message(LinkMsg::StatusNotAnswering), ": ŘJ neodpovídá");  // a missing argument is empty
}

}  // namespace
}  // namespace dravo
