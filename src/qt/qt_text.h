// The program's texts as Qt strings, in the chosen language.
#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

#include "core/settings/messages.h"
#include "core/settings/translation.h"

namespace dravo {

// A message of one of the program's tables (messages.h).
template <MessageId Id>
QString text(Id id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}

// A caption of the window (context "Window"): the layout's, the settings file's, the unit's.
inline QString windowText(const char* source) {
  const std::string_view t = translate("Window", source);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}
inline QString windowText(const std::string& source) { return windowText(source.c_str()); }

}  // namespace dravo
