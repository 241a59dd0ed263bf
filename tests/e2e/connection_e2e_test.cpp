// The connection end to end: the window's real port against the simulated unit, which falls
// silent, is pulled away and comes back, and is looked for among several ports.
#include <QDialog>
#include <QPushButton>
#include <fstream>

#include "e2e/simulate_fixture.h"

namespace dravo {
namespace {

using testing::Simulate;
using testing::waitUntil;

// Takes the unit away from a running window in several ways and checks what the window shows and
// keeps. The tests act on the simulated side, by unplugging, muting or adding further
// pseudo-terminals, then wait on the status text, on frames or on a button before reading widgets
// and the model. Those waits are asserted, since the checks after them mean nothing until the
// state is reached.
TEST_F(Simulate, APulledDeviceIsReconnectedAndTheEditsStay) {
  ASSERT_TRUE(readRegisters());
  c<QLineEdit>("CasIgnLambdy")->setText("77");  // an edit not yet sent
  ASSERT_TRUE(framesFlow());
  unit.unplug();
  ASSERT_TRUE(statusSays("port ztracen"));
  EXPECT_TRUE(prompter.errors.empty()) << prompter.errors.front().toStdString();  // no box to dismiss
  EXPECT_EQ(prompter.beeps, 1);
  ASSERT_TRUE(unit.replug());
  ASSERT_TRUE(framesFlow());  // polling runs again
  EXPECT_TRUE(c("L2")->isEnabled());
  EXPECT_EQ(c<QLineEdit>("CasIgnLambdy")->text(), "77");
  // Checked apart from the text: the field could still read 77 while a fresh read had replaced the
  // byte in the image.
  EXPECT_EQ(w->parts().model.image.block()[reg::CasIgnLambdy], 77);
  // Still the one beep of the loss; coming back must not add a second.
  EXPECT_EQ(prompter.beeps, 1);
}

TEST_F(Simulate, ASilentUnitIsShownAsSilentAndItsValuesGrey) {
  ASSERT_TRUE(framesFlow());
  unit.setMuted(true);
  ASSERT_TRUE(statusSays("ŘJ neodpovídá"));
  EXPECT_FALSE(c("L2")->isEnabled());
  unit.setMuted(false);
  ASSERT_TRUE(framesFlow());
  EXPECT_TRUE(c("L2")->isEnabled());
}

TEST_F(Simulate, FindUnitPicksThePortTheUnitAnswersOn) {
  sim::PtyServer silent({}, {});
  silent.setMuted(true);
  const std::string quiet = silent.openPseudoTerminal();
  silent.start();
  sim::PtyServer other({}, {});
  const std::string answering = other.openPseudoTerminal();
  other.start();
  const std::string notSerial = dir + "/not-a-port";
  std::ofstream(notSerial) << "";
  // The order matters: a plain file, a port that never replies and the port in use all stand
  // before the one to be found, so the search must get past three candidates.
  ports = {{notSerial, "", "", "", 0, 0, false},
           {quiet, "", "", "", 0, 0, false},
           {link, "", "", "", 0, 0, false},
           {answering, "", "", "", 0, 0, false}};
  menu("PortChoice");
  auto* dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->findChild<QPushButton*>("FindUnit"), Qt::LeftButton);
  auto* edit = dialog->findChild<QLineEdit*>("PortEdit");
  // The button enabled again marks the end of the search; PortEdit read sooner could still hold
  // the old port.
  ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QPushButton*>("FindUnit")->isEnabled(); }));
  EXPECT_EQ(edit->text(), QString::fromStdString(answering));  // past the silent one, not the one in use
  QTest::mouseClick(dialog->findChild<QPushButton*>("PortConnect"), Qt::LeftButton);
  EXPECT_EQ(w->parts().model.deviceInUse, answering);
  ASSERT_TRUE(framesFlow());
  silent.stop();
  other.stop();
}

TEST_F(Simulate, FindUnitKeepsThePortInUseWhenNoOtherAnswers) {
  sim::PtyServer silent({}, {});
  silent.setMuted(true);
  const std::string quiet = silent.openPseudoTerminal();
  silent.start();
  ports = {{link, "", "", "", 0, 0, false}, {quiet, "", "", "", 0, 0, false}};
  // Frames first, so that link is truly in use when the search starts.
  ASSERT_TRUE(framesFlow());
  menu("PortChoice");
  auto* dialog = w->findChild<QDialog*>("PortDialog");
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->findChild<QPushButton*>("FindUnit"), Qt::LeftButton);
  ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QPushButton*>("FindUnit")->isEnabled(); }));
  EXPECT_EQ(dialog->findChild<QLineEdit*>("PortEdit")->text(), QString::fromStdString(link));
  EXPECT_TRUE(dialog->findChild<QLabel*>("FindStatus")->text().contains(QString::fromStdString(link)));
  silent.stop();
}

}  // namespace
}  // namespace dravo
