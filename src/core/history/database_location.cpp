#include "core/history/database_location.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "core/history/history_messages.h"
#include "core/registers/register_rules.h"

namespace dravo {

namespace {
constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};

// Letters, digits and the few marks a user, host or database name has; nothing a shell or a
// connection string would read otherwise.
bool plainName(std::string_view s) {
  return !s.empty() && s.size() <= 63 && std::all_of(s.begin(), s.end(), [](char c) {
    // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

std::optional<DatabaseLocation> refuse(std::string& problem, HistoryMsg why) {
  problem = message(why);
  return std::nullopt;
}

std::optional<DatabaseLocation> parseUrl(std::string_view rest, std::string& problem) {
  const std::size_t at = rest.find('@'), slash = rest.find('/');
  if (at == std::string_view::npos || slash == std::string_view::npos || slash < at)
    return refuse(problem, HistoryMsg::NotPostgres);
  DatabaseLocation l;
  l.kind = DatabaseLocation::Kind::Postgres;
  const std::string_view user = rest.substr(0, at), hostPort = rest.substr(at + 1, slash - at - 1);
  if (user.find(':') != std::string_view::npos) return refuse(problem, HistoryMsg::NoPassword);
  const std::size_t colon = hostPort.rfind(':');
  const std::string_view host = hostPort.substr(0, colon);
  if (colon != std::string_view::npos) {
    const auto port = parseWholeNumber(hostPort.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return refuse(problem, HistoryMsg::NotPostgres);
    l.port = static_cast<int>(*port);
  }
  const std::string_view database = rest.substr(slash + 1);
  if (!plainName(user) || !plainName(host) || !plainName(database))
    return refuse(problem, HistoryMsg::NotPostgres);
  l.user = user, l.host = host, l.database = database;
  return l;
}
}  // namespace

std::string DatabaseLocation::shown() const {
  if (kind == Kind::SqliteFile) return file;
  return "postgresql://" + user + "@" + host + ":" + std::to_string(port) + "/" + database;
}

std::string outboxFileFor(const DatabaseLocation& where, const std::string& dataFolder) {
  if (where.kind == DatabaseLocation::Kind::SqliteFile && where.file == defaultHistory(dataFolder).file)
    return dataFolder + "/historie.outbox";
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the database's address
  for (const unsigned char c : where.shown()) hash = (hash ^ c) * 1099511628211ull;
  char name[40];
  std::snprintf(name, sizeof name, "historie-%016llx.outbox", static_cast<unsigned long long>(hash));
  return dataFolder + "/" + name;
}

DatabaseLocation defaultHistory(const std::string& dataFolder) {
  DatabaseLocation l;
  l.file = dataFolder + "/historie.sqlite";
  return l;
}

namespace {
std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// A connection string of keys and values ("host=server user=dilna"), or a URL that does not
// parse ("postgresql:/dilna@server/dravo"): meant for a server, never a file's name.
// Where KEY stands as a word followed by '=' (blanks allowed around it, as the client library
// takes them): the position after the '=', or npos.
std::size_t keyValueAt(const std::string& lower, std::string_view key, std::size_t from = 0) {
  for (std::size_t at = lower.find(key, from); at != std::string::npos; at = lower.find(key, at + 1)) {
    if (at > 0 && !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
    std::size_t after = at + key.size();
    while (after < lower.size() && std::isspace(static_cast<unsigned char>(lower[after]))) ++after;
    if (after < lower.size() && lower[after] == '=') return after + 1;
  }
  return std::string::npos;
}

bool meantForAServer(const std::string& lower) {
  if (lower.rfind("postgres", 0) == 0) return true;
  for (const char* key : {"host", "hostaddr", "dbname", "user", "port", "sslmode", "password"})
    if (keyValueAt(lower, key) != std::string::npos) return true;
  return false;
}
}  // namespace

std::optional<DatabaseLocation> parseDatabaseLocation(std::string_view value, std::string& problem) {
  const std::string lower = lowered(value);
  if (lower.find("password=") != std::string::npos || keyValueAt(lower, "password") != std::string::npos)
    return refuse(problem, HistoryMsg::NoPassword);
  for (std::string_view scheme : kSchemes)
    if (lower.substr(0, scheme.size()) == scheme) return parseUrl(value.substr(scheme.size()), problem);
  if (value.find("://") != std::string_view::npos || meantForAServer(lower) || value.empty())
    return refuse(problem, HistoryMsg::NotPostgres);
  DatabaseLocation l;
  l.file = std::string(value);
  return l;
}

// Whatever stands before the last '@' of a server's address may hold a password (one with an
// '@' in it too), and so may a query or a password= pair: none of it is shown.
std::string withoutPassword(std::string_view value) {
  std::string shown(value);
  const std::string lower = lowered(value);
  // password=VALUE, password = VALUE, password='A QUOTED VALUE', and in a URL's query.
  for (std::size_t from = 0;;) {
    const std::string low = lowered(shown);
    std::size_t at = keyValueAt(low, "password", from);
    if (const std::size_t inQuery = low.find("password=", from);
        at == std::string::npos && inQuery != std::string::npos)
      at = inQuery + 9;
    if (at == std::string::npos) break;
    while (at < shown.size() && std::isspace(static_cast<unsigned char>(shown[at]))) ++at;
    const bool quoted = at < shown.size() && shown[at] == '\'';
    const std::size_t end = quoted ? shown.find('\'', at + 1) : shown.find_first_of(" \t&;", at);
    const std::size_t to = end == std::string::npos ? shown.size() : end + (quoted ? 1 : 0);
    shown.replace(at, to - at, "***");
    from = at + 3;
  }
  if (!meantForAServer(lower) && lower.find("://") == std::string::npos) return shown;
  std::size_t start = shown.find(':');
  if (start == std::string::npos) return shown;
  while (start + 1 < shown.size() && shown[start + 1] == '/') ++start;
  const std::size_t lastAt = shown.rfind('@');
  if (lastAt != std::string::npos && lastAt > start) shown.replace(start + 1, lastAt - start - 1, "***");
  if (const std::size_t query = shown.find('?', start); query != std::string::npos) shown.erase(query);
  return shown;
}

}  // namespace dravo
