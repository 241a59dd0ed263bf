// A text wider than its room (a notice in the status line) is shortened at a word boundary and
// ends in "…", so that what shows is whole words; the whole text is kept elsewhere (the tooltip,
// the message log). The width is the caller's measure, in whatever units the room is in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dravo {

inline constexpr std::string_view Ellipsis = "…";

using TextWidth = std::function<int(std::string_view utf8)>;

// TEXT when it fits ROOM. Else the most words from its start that fit with "…" after them,
// without the spaces and the comma, colon or semicolon before the cut. A first word too wide
// by itself is cut between characters (never inside one); empty when not even "…" fits.
std::string shortenAtWord(std::string_view text, const TextWidth& width, int room);

}  // namespace dravo
