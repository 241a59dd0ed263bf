// The texts the program adds to the unit's own, kept as tables beside the code that uses them:
// one `enum class` of ids and one table per subsystem (core/link/link_messages.h,
// cli/cli_messages.h, window/window_messages.h, ...), each declaring messageTable(Id). Written in
// Czech, like the unit's own texts, and marked for lupdate in the context "Msg"; the lookup, the
// translation (translation.h) and the %1.. substitution are here, once for every table.
#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace dravo {

template <typename Id>
struct MessageEntry {
  Id id;
  const char* text;  // as written in the table; marked for lupdate with QT_TRANSLATE_NOOP("Msg", ...)
};

// An id of one of the tables: an enum whose header declares its messageTable.
template <typename Id>
concept MessageId = std::is_enum_v<Id> && requires(Id id) {
  { messageTable(id) } -> std::same_as<std::span<const MessageEntry<Id>>>;
};

// SOURCE (a table's text) in the chosen language.
std::string_view translatedMessage(std::string_view source);
// TEXT with %1, %2 ... replaced by the arguments in order; a missing one is empty.
std::string substituteArguments(std::string_view text, std::initializer_list<std::string_view> args);

// As written in its table, whatever the language: for what a file carries.
template <MessageId Id>
std::string_view messageSourceText(Id id) {
  for (const MessageEntry<Id>& e : messageTable(id))
    if (e.id == id) return e.text;
  return {};
}

// In the chosen language.
template <MessageId Id>
std::string_view messageText(Id id) {
  return translatedMessage(messageSourceText(id));
}

// In the chosen language, with %1, %2 ... replaced by the arguments in order.
template <MessageId Id>
std::string message(Id id, std::initializer_list<std::string_view> args = {}) {
  return substituteArguments(messageText(id), args);
}

}  // namespace dravo
