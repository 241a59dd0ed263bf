// The unit behind the screen end to end: the simulated unit swapped for another behind the
// same pseudo-terminal, a unit's unsent edit given back to it when it answers again, a send
// with no read before it, and a reset the unit answers late.
#include <QComboBox>
#include <QStatusBar>
#include <fstream>

#include "core/configfiles/config_file.h"
#include "e2e/simulate_fixture.h"

namespace dravo {
namespace {

using testing::Simulate;
using testing::waitUntil;
using Bytes = std::vector<std::uint8_t>;

sim::Registers registersWith(int registerNumber, std::uint8_t value) {
  sim::Registers r = sim::factoryDefaults();
  r[static_cast<std::size_t>(registerNumber)] = value;
  return r;
}

// The backups under data/zaloha, as blocks.
std::vector<ConfigLoadResult> backupsIn(const std::string& dir) {
  std::vector<ConfigLoadResult> found;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir + "/data/zaloha", ec))
    found.push_back(loadConfigFile(e.path().string()));
  return found;
}

bool aBackupHolds(const std::string& dir, int registerNumber, std::uint8_t value) {
  for (const ConfigLoadResult& b : backupsIn(dir))
    if (b.status == ConfigLoadStatus::Loaded && b.block[static_cast<std::size_t>(registerNumber)] == value)
      return true;
  return false;
}

bool boxSaid(const testing::FakePrompter& prompter, const char* caption) {
  return std::any_of(prompter.messages.begin(), prompter.messages.end(),
                     [&](const auto& m) { return m.caption == QString::fromUtf8(caption); });
}

TEST_F(Simulate, AnotherUnitSwappedInIsSaidShownAndKept) {
  ASSERT_TRUE(readRegisters());
  c<QLineEdit>("CasIgnLambdy")->setText("77");  // edits for the first car, not sent
  c<QLineEdit>("HraNapLambda")->setText("31");
  unit.setMuted(true);
  ASSERT_TRUE(statusSays("ŘJ neodpovídá"));
  unit.withUnit([](sim::SimulatedUnit& u) { u.becomeAnotherUnit(registersWith(reg::CasIgnLambdy, 14)); });
  unit.setMuted(false);
  ASSERT_TRUE(waitUntil([&] {
    return std::any_of(prompter.messages.begin(), prompter.messages.end(),
                       [](const auto& m) { return m.caption == QStringLiteral("Jiná řídicí jednotka"); });
  }));
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "14");
  EXPECT_EQ(w->parts().model.image.block()[reg::HraNapLambda], sim::factoryDefaults()[reg::HraNapLambda]);
  EXPECT_TRUE(aBackupHolds(dir, reg::CasIgnLambdy, 14));  // the second car's own settings
  EXPECT_TRUE(c<QLabel>("EditStatus")->text().isEmpty());
}

// Unit A's unsent edit, unit B behind the cable, then A again: the edit waits for A, is
// offered back with the box that says another unit answered, and "Odeslat do ŘJ" sends it.
TEST_F(Simulate, AUnitsUnsentEditComesBackToItAfterAnotherUnit) {
  const sim::Registers a = sim::factoryDefaults();
  const int edited = a[reg::VolDorMax] + 3;
  ASSERT_TRUE(readRegisters());
  c<SpinEdit>("VolDorMax")->setValue(edited);  // for A, not sent
  unit.silenceFor(2500);
  unit.withUnit([](sim::SimulatedUnit& u) { u.becomeAnotherUnit(registersWith(reg::CasIgnLambdy, 14)); });
  ASSERT_TRUE(waitUntil([&] { return boxSaid(prompter, "Jiná řídicí jednotka"); }));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(prompter.choices.empty());  // nothing kept for B
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), a[reg::VolDorMax]);
  EXPECT_TRUE(c<QLabel>("EditStatus")->text().isEmpty());
  prompter.choiceAnswers = {0};  // put A's edit back
  unit.silenceFor(2500);
  unit.withUnit([&](sim::SimulatedUnit& u) { u.becomeAnotherUnit(a); });  // the cable back on A
  ASSERT_TRUE(waitUntil([&] { return !prompter.choices.empty(); }));
  EXPECT_EQ(prompter.choices[0].caption, QStringLiteral("Jiná řídicí jednotka"));
  ASSERT_TRUE(waitUntil([&] { return c<SpinEdit>("VolDorMax")->value() == edited; }));
  EXPECT_EQ(c<QLabel>("EditStatus")->text(), QStringLiteral("Neodeslané změny: 1"));
  ASSERT_TRUE(settled());
  press("Button1");
  ASSERT_TRUE(waitUntil([&] {
    bool sent = false;
    unit.withUnit([&](sim::SimulatedUnit& u) { sent = u.ram()[reg::VolDorMax] == edited; });
    return sent;
  }));
  ASSERT_TRUE(settled());
  EXPECT_FALSE(c<QLabel>("EditStatus")->text().contains(QStringLiteral("Neodeslané")))
      << "read back: A holds it";
}

// Another tool changes the unit's settings after the window read them, with no silence at
// all: the send reads the unit first, keeps what it holds and sends nothing into it.
TEST_F(Simulate, ASendAfterTheUnitWasChangedWithNoGapKeepsItsBlockAndSendsNothing) {
  ASSERT_TRUE(settled());  // the window has read the unit as it starts
  unit.withUnit([](sim::SimulatedUnit& u) { u.becomeAnotherUnit(registersWith(reg::VolDorMax, 7)); });
  Bytes file(BlockLength, 50);
  file[0] = SOH;
  file[BlockLength - 1] = ETX;
  const std::string path = dir + "/data/golf.cfg";
  ASSERT_TRUE(
      saveConfigFile(path, std::span<const std::uint8_t, BlockLength>(file.data(), BlockLength)).empty());
  prompter.openAnswers.push_back(QString::fromStdString(path));
  press("Button23");
  press("Button1");
  ASSERT_TRUE(waitUntil([&] { return boxSaid(prompter, "Jiná řídicí jednotka"); }));
  ASSERT_TRUE(settled());
  EXPECT_TRUE(aBackupHolds(dir, reg::VolDorMax, 7));  // what the unit held when the send was asked
  unit.withUnit([](sim::SimulatedUnit& u) { EXPECT_EQ(u.ram()[reg::VolDorMax], 7); });
}

TEST_F(Simulate, AResetAnsweredLateEndsWithTheUnitsValuesOnScreen) {
  unit.withUnit([](sim::SimulatedUnit& u) {
    u.becomeAnotherUnit(registersWith(reg::VolDorMax, 7));
    u.setBusyAfterReset(1500);
  });
  ASSERT_TRUE(readRegisters());
  ASSERT_EQ(c<SpinEdit>("VolDorMax")->value(), 7);
  prompter.answers = {true};
  press("Button5");
  ASSERT_TRUE(
      waitUntil([&] { return c<SpinEdit>("VolDorMax")->value() == sim::factoryDefaults()[reg::VolDorMax]; }));
  EXPECT_TRUE(w->parts().model.engine.unitImageKnown());
  EXPECT_TRUE(c<QLabel>("EditStatus")->text().isEmpty());
  EXPECT_TRUE(aBackupHolds(dir, reg::VolDorMax, 7));  // the settings before the reset
}

// The unit falls silent, another answers in its place: the send pressed meanwhile waits for
// the unit to be read, and goes nowhere; the new unit keeps its own settings.
TEST_F(Simulate, AUnitSwappedDuringASilenceGetsNothingOfTheOldOne) {
  ASSERT_TRUE(readRegisters());
  c<QLineEdit>("CasIgnLambdy")->setText("77");  // an edit for the first car
  unit.silenceFor(4000);
  unit.withUnit([](sim::SimulatedUnit& u) { u.becomeAnotherUnit(registersWith(reg::VolDorMax, 7)); });
  ASSERT_TRUE(statusSays("ŘJ neodpovídá"));
  press("Button1");
  ASSERT_TRUE(waitUntil([&] { return boxSaid(prompter, "Jiná řídicí jednotka"); }));
  ASSERT_TRUE(settled());
  unit.withUnit([](sim::SimulatedUnit& u) {
    EXPECT_EQ(u.ram()[reg::VolDorMax], 7);
    EXPECT_NE(u.ram()[reg::CasIgnLambdy], 77);
  });
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), 7);  // the screen shows the second car
  EXPECT_TRUE(aBackupHolds(dir, reg::VolDorMax, 7));
}

// Two cars whose units hold the same settings: once diagnostics were read, the second is
// told apart by its own diagnostic block.
TEST_F(Simulate, TwinsAreToldApartByTheirDiagnostics) {
  ASSERT_TRUE(readRegisters());
  c("NacteniDiag")->setVisible(false);
  press("Button28");
  ASSERT_TRUE(waitUntil([&] { return !c("NacteniDiag")->isHidden(); }));
  unit.silenceFor(2500);
  unit.withUnit([](sim::SimulatedUnit& u) { u.becomeAnotherUnit(u.ram()); });
  ASSERT_TRUE(waitUntil([&] { return boxSaid(prompter, "Jiná řídicí jednotka"); }));
  EXPECT_EQ(c<QLineEdit>("CSerie")->text(), "0");  // the first car's diagnostics are gone
}

// Noise on every long frame: no two reads agree, and the settings stay not known until they do.
TEST_F(Simulate, SettingsNeverReadAreNotKnownUntilTheyAre) {
  w->close();
  w.reset();
  unit.withUnit([](sim::SimulatedUnit& u) { u.setNoisyBlocks(1.0); });
  openWindow();
  ASSERT_TRUE(waitUntil(
      [&] { return c<QLabel>("EditStatus")->text().contains(QStringLiteral("co drží ŘJ, není známo")); }));
  EXPECT_TRUE(c<QStatusBar>("StatusBar")->toolTip().startsWith(QStringLiteral("Nastavení ŘJ se nepodařilo")));
  unit.withUnit([](sim::SimulatedUnit& u) { u.setNoisyBlocks(0); });
  ASSERT_TRUE(waitUntil([&] { return c<QLabel>("EditStatus")->text().isEmpty(); }));
  EXPECT_EQ(c<SpinEdit>("VolDorMax")->value(), sim::factoryDefaults()[reg::VolDorMax]);
}

}  // namespace
}  // namespace dravo
