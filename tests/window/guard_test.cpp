// Faults from outside that once ended the program: an exception escaping a handler, a data
// folder that cannot be examined.
#include <QListWidget>

#include "toolkit/guarded_application.h"
#include "window_fixture.h"

namespace dravo::testing {
namespace {

TEST(Guard, AnEscapedExceptionIsReportedAndTheProgramGoesOn) {
  std::vector<QString> reported;
  auto report = [&](const QString& what) { reported.push_back(what); };
  EXPECT_TRUE(runGuarded([] { return true; }, report));
  EXPECT_FALSE(runGuarded([]() -> bool { throw std::runtime_error("disk on fire"); }, report));
  EXPECT_FALSE(runGuarded([]() -> bool { throw 42; }, report));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], "disk on fire");
  EXPECT_EQ(reported[1], QStringLiteral("neznámá výjimka"));
}

using StartUpFaults = WindowTest;

TEST_F(StartUpFaults, ADataLinkThatLoopsIsReportedAndStartUpGoesOn) {
  fs::create_symlink("data", dir / "data");
  start();
  ASSERT_EQ(prompter.errors.size(), 1u);
  EXPECT_TRUE(prompter.errors[0].contains(QStringLiteral("data")));
  EXPECT_EQ(c<QListWidget>("FLB")->count(), 0);
  EXPECT_TRUE(w->parts().link.timer("Obeznik").enabled());
}

}  // namespace
}  // namespace dravo::testing
