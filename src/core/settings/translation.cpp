#include "core/settings/translation.h"

#include <map>
#include <mutex>
#include <tuple>

namespace dravo {

namespace {
struct State {
  std::mutex mutex;
  Translator translator;
  PluralRule plurals = PluralRule::Czech;
  int generation = 0;  // a new translator never hands out an earlier one's texts
  // Nodes never move and are never erased, so the views handed out stay valid.
  std::map<std::tuple<int, std::string, std::string>, std::string> done;
};

State& state() {
  static State s;
  return s;
}
}  // namespace

std::string_view translate(const char* context, const char* text) {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  if (!s.translator) return text;
  auto key = std::make_tuple(s.generation, std::string(context), std::string(text));
  auto found = s.done.find(key);
  if (found == s.done.end()) found = s.done.emplace(std::move(key), s.translator(context, text)).first;
  return found->second;
}

void useTranslator(Translator translator, PluralRule plurals) {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  s.translator = std::move(translator);
  s.plurals = plurals;
  ++s.generation;
}

PluralRule currentPluralRule() {
  State& s = state();
  const std::lock_guard lock(s.mutex);
  return s.plurals;
}

}  // namespace dravo
