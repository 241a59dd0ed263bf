#include "core/history/database_location.h"

#include <algorithm>
#include <cctype>

#include "core/registers/register_rules.h"
#include "core/settings/messages.h"

namespace dravo {

namespace {
constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};

// Letters, digits and the few marks a user, host or database name has; nothing a shell or a
// connection string would read otherwise.
bool plainName(std::string_view s) {
  return !s.empty() && s.size() <= 63 && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

std::optional<DatabaseLocation> refuse(std::string& problem, Msg why) {
  problem = message(why);
  return std::nullopt;
}

std::optional<DatabaseLocation> parseUrl(std::string_view rest, std::string& problem) {
  const std::size_t at = rest.find('@'), slash = rest.find('/');
  if (at == std::string_view::npos || slash == std::string_view::npos || slash < at)
    return refuse(problem, Msg::HistoryNotPostgres);
  DatabaseLocation l;
  l.kind = DatabaseLocation::Kind::Postgres;
  const std::string_view user = rest.substr(0, at), hostPort = rest.substr(at + 1, slash - at - 1);
  if (user.find(':') != std::string_view::npos) return refuse(problem, Msg::HistoryNoPassword);
  const std::size_t colon = hostPort.rfind(':');
  const std::string_view host = hostPort.substr(0, colon);
  if (colon != std::string_view::npos) {
    const auto port = parseWholeNumber(hostPort.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return refuse(problem, Msg::HistoryNotPostgres);
    l.port = static_cast<int>(*port);
  }
  const std::string_view database = rest.substr(slash + 1);
  if (!plainName(user) || !plainName(host) || !plainName(database))
    return refuse(problem, Msg::HistoryNotPostgres);
  l.user = user, l.host = host, l.database = database;
  return l;
}
}  // namespace

std::string DatabaseLocation::shown() const {
  if (kind == Kind::SqliteFile) return file;
  return "postgresql://" + user + "@" + host + ":" + std::to_string(port) + "/" + database;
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
bool meantForAServer(const std::string& lower) {
  if (lower.rfind("postgres", 0) == 0) return true;
  for (const char* key : {"host=", "hostaddr=", "dbname=", "user=", "port=", "sslmode="})
    for (std::size_t at = lower.find(key); at != std::string::npos; at = lower.find(key, at + 1))
      if (at == 0 || std::isspace(static_cast<unsigned char>(lower[at - 1]))) return true;
  return false;
}
}  // namespace

std::optional<DatabaseLocation> parseDatabaseLocation(std::string_view value, std::string& problem) {
  const std::string lower = lowered(value);
  if (lower.find("password=") != std::string::npos) return refuse(problem, Msg::HistoryNoPassword);
  for (std::string_view scheme : kSchemes)
    if (lower.substr(0, scheme.size()) == scheme) return parseUrl(value.substr(scheme.size()), problem);
  if (value.find("://") != std::string_view::npos || meantForAServer(lower) || value.empty())
    return refuse(problem, Msg::HistoryNotPostgres);
  DatabaseLocation l;
  l.file = std::string(value);
  return l;
}

// Whatever stands before the last '@' of a server's address may hold a password (one with an
// '@' in it too), and so may a query or a password= pair: none of it is shown.
std::string withoutPassword(std::string_view value) {
  std::string shown(value);
  const std::string lower = lowered(value);
  for (std::size_t at = lowered(shown).find("password="); at != std::string::npos;
       at = lowered(shown).find("password=", at + 12)) {
    const std::size_t from = at + 9, to = shown.find_first_of(" \t&;", from);
    shown.replace(from, (to == std::string::npos ? shown.size() : to) - from, "***");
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
