/*
 * Turns a table's text into the chosen language and fills in its numbered arguments.
 */
#include "core/settings/messages.h"

#include <vector>

#include "core/settings/translation.h"

namespace dravo {

// Only the pointer is passed on, so source must be a whole zero-terminated text, not a slice of
// one. The empty text of an id without an entry stops here.
std::string_view translatedMessage(std::string_view source) {
  return source.empty() ? source : translate("Msg", source.data());
}

// A single pass, so a "%1" inside an argument is not expanded again. Only one digit is read: "%10"
// is the first argument followed by "0". Any other '%' is copied.
std::string substituteArguments(std::string_view text, std::initializer_list<std::string_view> args) {
  const std::vector<std::string_view> given(args);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '%' && next >= '1' && next <= '9') {
      const std::size_t n = static_cast<std::size_t>(next - '1');
      if (n < given.size()) out += given[n];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace dravo
