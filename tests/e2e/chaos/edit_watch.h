// Rule 4: no unsent edit is lost without a word. The technician's edits on the screen are
// watched; when one is no longer shown (and it was not sent, nor read over by what the
// technician ordered: a read, a factory reset, EEPROM to RAM), the window must have said
// something since it was last seen shown: a box, or a line of the message log (every
// status-line notice is one). A word may come a moment after the change, from the event loop
// (a box is shown after the event that brought a block, on the loop's next turn), so a loss is
// judged once the event loop has turned a number of times: counted in turns, not time, it
// holds on a machine of any speed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "e2e/chaos/wire_oracle.h"

namespace dravo::chaos {

class EditWatch {
 public:
  using Shown = std::function<std::optional<int>(const std::string& control)>;
  using Count = std::function<std::size_t()>;
  using Now = std::function<Micros()>;
  EditWatch(Shown shown, Count words, Now now)
      : shown_(std::move(shown)), words_(std::move(words)), now_(std::move(now)) {}

  // After the technician's own edit: CONTROL is watched with the value it now shows, and every
  // other watched control is taken as it shows now (an edit may move its partner).
  void edited(const std::string& control);
  void forget(const std::string& control);  // sent by its "zapisz"
  void forgetAll();                         // sent whole, read on request, a file opened
  // TURN: the event loop has turned since the last look (a look from a timer), so a word owed
  // for a loss has had one more chance to come.
  void check(bool turn = false);
  // The last look: every loss seen so far is judged, word or not, once the grace has passed.
  bool waitingForWords() const;
  std::size_t watched() const { return edits_.size(); }
  int lostWithWord() const { return lostWithWord_; }
  const std::vector<Violation>& violations() const { return violations_; }

 private:
  struct Edit {
    std::string control;
    std::optional<int> value;
    std::size_t wordsWhenSeen = 0;
    std::optional<Micros> goneAt;
    std::optional<int> goneTo;
    int turnsGone = 0;
  };
  bool judge(Edit& e, bool turn);  // true when it is done with: said, or a violation

  Shown shown_;
  Count words_;
  Now now_;
  std::vector<Edit> edits_;
  int lostWithWord_ = 0;
  std::vector<Violation> violations_;
};

}  // namespace dravo::chaos
