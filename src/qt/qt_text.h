// A message of the program's table as a Qt string.
#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

#include "core/settings/messages.h"

namespace dravo {

inline QString text(Msg id, std::initializer_list<std::string_view> args = {}) {
  return QString::fromStdString(message(id, args));
}

}  // namespace dravo
