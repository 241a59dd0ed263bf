#include "e2e/chaos/edit_watch.h"

#include <algorithm>

namespace dravo::chaos {

namespace {
// A box said after the event that brought a block comes on the event loop's next turn; ten
// turns is more than enough for it, and a loss still unsaid after them is unsaid.
constexpr int TurnsForAWord = 10;
}  // namespace

void EditWatch::edited(const std::string& control) {
  forget(control);
  edits_.push_back({control, shown_(control), words_(), {}, {}});
  for (Edit& e : edits_)
    if (!e.goneAt) e.value = shown_(e.control), e.wordsWhenSeen = words_();
}

void EditWatch::forget(const std::string& control) {
  std::erase_if(edits_, [&](const Edit& e) { return e.control == control && !e.goneAt; });
}

void EditWatch::forgetAll() {
  std::erase_if(edits_, [](const Edit& e) { return !e.goneAt; });
}

void EditWatch::check(bool turn) {
  std::erase_if(edits_, [this, turn](Edit& e) { return judge(e, turn); });
}

bool EditWatch::waitingForWords() const {
  return std::any_of(edits_.begin(), edits_.end(), [](const Edit& e) { return e.goneAt.has_value(); });
}

bool EditWatch::judge(Edit& e, bool turn) {
  const std::optional<int> now = shown_(e.control);
  if (now == e.value) {  // shown as typed (again: a screen that flickered back lost nothing)
    e.goneAt.reset();
    e.turnsGone = 0;
    e.wordsWhenSeen = words_();
    return false;
  }
  if (words_() > e.wordsWhenSeen) {
    ++lostWithWord_;
    return true;
  }
  if (!e.goneAt) {
    e.goneAt = now_();
    e.goneTo = now;
    return false;
  }
  if (turn) ++e.turnsGone;
  if (e.turnsGone < TurnsForAWord) return false;
  auto text = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("(no number)"); };
  violations_.push_back({4, *e.goneAt,
                         "the unsent edit " + e.control + " = " + text(e.value) + " became " +
                             text(e.goneTo) + " and nothing was said",
                         *e.goneAt - 3'000'000});
  return true;
}

}  // namespace dravo::chaos
