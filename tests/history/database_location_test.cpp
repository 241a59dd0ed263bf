#include "core/history/database_location.h"

#include <gtest/gtest.h>

namespace dravo {
namespace {

TEST(DatabaseLocation, ServerUrlsAndFilesAreJudged) {
  struct Case {
    const char* given;
    bool taken;
    bool server;
    const char* shown;  // when taken
  };
  const Case cases[] = {
      {"postgresql://dilna@server.local:5433/dravo", true, true,
       "postgresql://dilna@server.local:5433/dravo"},
      {"postgres://dilna@10.0.0.5/dravo", true, true, "postgresql://dilna@10.0.0.5:5432/dravo"},
      {"data/historie.sqlite", true, false, "data/historie.sqlite"},
      {"postgresql://dilna:tajne@server/dravo", false, false, ""},  // a password never rides along
      {"postgresql://server/dravo", false, false, ""},              // no user
      {"postgresql://dilna@server:0/dravo", false, false, ""},
      {"postgresql://dilna@server:70000/dravo", false, false, ""},
      {"postgresql://dilna@server:54x/dravo", false, false, ""},
      {"postgresql://dilna@server/", false, false, ""},
      {"postgresql://dilna@ser ver/dravo", false, false, ""},
      {"postgresql://dilna@server/dravo;DROP", false, false, ""},
      {"mysql://dilna@server/dravo", false, false, ""},
      {"", false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    std::string problem;
    const auto l = parseDatabaseLocation(c.given, problem);
    ASSERT_EQ(l.has_value(), c.taken) << problem;
    if (!l) {
      EXPECT_FALSE(problem.empty());
      continue;
    }
    EXPECT_EQ(l->kind == DatabaseLocation::Kind::Postgres, c.server);
    EXPECT_EQ(l->shown(), c.shown);
  }
  std::string problem;
  parseDatabaseLocation("postgresql://dilna:tajne@server/dravo", problem);
  EXPECT_NE(problem.find("PGPASSWORD"), std::string::npos);
  EXPECT_EQ(defaultHistory("/dilna/data").file, "/dilna/data/historie.sqlite");
  EXPECT_EQ(withoutPassword("postgresql://dilna:tajne@server/dravo"), "postgresql://dilna:***@server/dravo");
  EXPECT_EQ(withoutPassword("postgresql://dilna@server:5432/dravo"), "postgresql://dilna@server:5432/dravo");
}

}  // namespace
}  // namespace dravo
