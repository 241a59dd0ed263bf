#include "core/settings/text_shortening.h"

#include <vector>

namespace dravo {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isTrailingMark(char c) { return c == ',' || c == ':' || c == ';'; }

// TEXT up to END, without the spaces and marks before it, and "…".
std::string cutAt(std::string_view text, std::size_t end) {
  while (end > 0 && (isSpace(text[end - 1]) || isTrailingMark(text[end - 1]))) --end;
  return std::string(text.substr(0, end)) + std::string(Ellipsis);
}

// Where each UTF-8 character after the first begins.
std::vector<std::size_t> characterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 1; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  return starts;
}

// The longest run of the first word's characters that fits with "…"; empty when none does.
std::string cutInsideWord(std::string_view text, const TextWidth& width, int room) {
  std::string best = width(Ellipsis) <= room ? std::string(Ellipsis) : std::string();
  for (const std::size_t end : characterStarts(text)) {
    if (isSpace(text[end])) break;
    std::string candidate = std::string(text.substr(0, end)) + std::string(Ellipsis);
    if (width(candidate) > room) break;
    best = std::move(candidate);
  }
  return best;
}
}  // namespace

std::string shortenAtWord(std::string_view text, const TextWidth& width, int room) {
  if (width(text) <= room) return std::string(text);
  std::string best;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (!isSpace(text[i]) || isSpace(text[i - 1])) continue;  // the end of a word
    std::string candidate = cutAt(text, i);
    if (candidate.size() == Ellipsis.size()) continue;  // nothing but marks before it
    if (width(candidate) > room) break;
    best = std::move(candidate);
  }
  return best.empty() ? cutInsideWord(text, width, room) : best;
}

}  // namespace dravo
