// The message table itself, kept in two files so that neither grows past reading: the
// window's texts (messages_window.cpp) and dravo-cli's, the history's, the languages' and the
// coach's (messages_tools.cpp). messages.h is what the rest of the program uses.
#pragma once

#include <span>

#include "core/settings/messages.h"

namespace dravo {

struct MessageEntry {
  Msg id;
  const char* text;  // as written here; marked for lupdate with QT_TRANSLATE_NOOP("Msg", ...)
};

std::span<const MessageEntry> windowMessages();
std::span<const MessageEntry> toolMessages();

}  // namespace dravo
