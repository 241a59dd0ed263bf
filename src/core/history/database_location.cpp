/*
 * Turns a --db value into a DatabaseLocation and turns locations and raw values back into text fit
 * for a message. A value goes through parseDatabaseLocation, which picks by prefix between the URL
 * parser and a plain file path. Refusals go through refuse, which sets the problem text and
 * returns nullopt; on success that text is left untouched. No connection or file is opened here.
 */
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
    // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can be.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
  });
}

std::optional<DatabaseLocation> refuse(std::string& problem, Msg why) {
  problem = message(why);
  return std::nullopt;
}

// REST is the URL after its scheme. In "user@host:5433/db" the '@' is at 4 and the '/' at 14, so
// hostPort is the 9 characters "host:5433".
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
  // Without a colon, host is the whole of hostPort and the port keeps its default, 5432.
  if (colon != std::string_view::npos) {
    const auto port = parseWholeNumber(hostPort.substr(colon + 1));
    if (!port || *port < 1 || *port > 65535) return refuse(problem, Msg::HistoryNotPostgres);
    l.port = static_cast<int>(*port);
  }
  const std::string_view database = rest.substr(slash + 1);
  // A second '/' or a "?option" after the database name ends up in database and is refused here.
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

std::optional<DatabaseLocation> parseDatabaseLocation(std::string_view value, std::string& problem) {
  for (std::string_view scheme : kSchemes)
    if (value.substr(0, scheme.size()) == scheme) return parseUrl(value.substr(scheme.size()), problem);
  // Another scheme is refused, or it would be taken for a file path below.
  if (value.find("://") != std::string_view::npos) return refuse(problem, Msg::HistoryNotPostgres);
  if (value.empty()) return refuse(problem, Msg::HistoryNotPostgres);
  DatabaseLocation l;
  l.file = std::string(value);
  return l;
}

std::string withoutPassword(std::string_view value) {
  std::string shown(value);
  const std::size_t scheme = shown.find("://");
  const std::size_t at = shown.find('@');
  if (scheme == std::string::npos || at == std::string::npos || at < scheme) return shown;
  const std::size_t colon = shown.find(':', scheme + 3);
  if (colon != std::string::npos && colon < at) shown.replace(colon + 1, at - colon - 1, "***");
  return shown;
}

}  // namespace dravo
