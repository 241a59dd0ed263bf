// The history's tables, as forward migrations from the first version. The same statements
// serve SQLite and PostgreSQL; where the two differ, a mark is put in for each.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace dravo {

enum class SqlDialect { Sqlite, Postgres };

// The statements that bring a history at version N-1 to version N, for N = 1 .. latest.
struct Migration {
  int version;
  std::vector<std::string> statements;
  bool platesInOneForm = false;  // then each vehicle's plate is brought to plateKey's form
};
std::span<const Migration> migrations();
int latestSchemaVersion();
std::string forDialect(const std::string& statement, SqlDialect dialect);

}  // namespace dravo
