#include "core/history/database_location.h"

#include <gtest/gtest.h>

#include <set>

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
      // Meant for a server, never a file's name (its folders made, a password in the settings).
      {"postgresql:/dilna:tajne@server:5432/dravo", false, false, ""},
      {"POSTGRESQL://dilna@server/dravo", true, true, "postgresql://dilna@server:5432/dravo"},
      {"host=server user=dilna password=tajne dbname=dravo", false, false, ""},
      {"host=server dbname=dravo", false, false, ""},
      {"host = 127.0.0.1 user = dravo password = tajne", false, false, ""},
      {"password = tajne host=h", false, false, ""},
      {"postgresql://dilna@server:5432/dravo?password=tajne", false, false, ""},
      {"data/hostname=1.sqlite", true, false, "data/hostname=1.sqlite"},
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
}

// Records meant for one database never go into another's outbox.
TEST(DatabaseLocation, EachDatabaseHasAnOutboxOfItsOwn) {
  std::string problem;
  const auto server = parseDatabaseLocation("postgresql://dilna@server/dravo", problem);
  const auto other = parseDatabaseLocation("postgresql://dilna@server/jina", problem);
  const auto file = parseDatabaseLocation("/elsewhere/historie.sqlite", problem);
  ASSERT_TRUE(server && other && file);
  EXPECT_EQ(outboxFileFor(defaultHistory("/d/data"), "/d/data"), "/d/data/historie.outbox");
  const std::set<std::string> names{outboxFileFor(defaultHistory("/d/data"), "/d/data"),
                                    outboxFileFor(*server, "/d/data"), outboxFileFor(*other, "/d/data"),
                                    outboxFileFor(*file, "/d/data")};
  EXPECT_EQ(names.size(), 4u);
  for (const std::string& name : names) EXPECT_EQ(name.rfind("/d/data/historie", 0), 0u) << name;
  EXPECT_EQ(outboxFileFor(*server, "/d/data"), outboxFileFor(*server, "/d/data"));
}

// A value refused is named in messages, the log and standard error: no password in any form.
TEST(DatabaseLocation, APasswordIsNeverShown) {
  const struct {
    const char *given, *shown;
  } cases[] = {
      {"postgresql://dilna:tajne@server/dravo", "postgresql://***@server/dravo"},
      {"postgresql://dilna:taj@ne@server/dravo", "postgresql://***@server/dravo"},
      {"postgresql://dilna@server:5432/dravo?password=tajne", "postgresql://***@server:5432/dravo"},
      {"postgresql:/dilna:tajne@server:5432/dravo", "postgresql:/***@server:5432/dravo"},
      {"host=server password=tajne dbname=dravo", "host=server password=*** dbname=dravo"},
      {"host=server PASSWORD=tajne", "host=server PASSWORD=***"},
      {"host = h password = tajne dbname = d", "host = h password = *** dbname = d"},
      {"dbname=postgres password='tajne x'", "dbname=postgres password=***"},
      {"password = tajne host=h", "password = *** host=h"},
      {"data/historie.sqlite", "data/historie.sqlite"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withoutPassword(c.given), c.shown) << c.given;
    EXPECT_EQ(withoutPassword(c.given).find("tajne"), std::string::npos) << c.given;
  }
}

}  // namespace
}  // namespace dravo
