// The window's questions to the history (and the vehicles dialog's few writes), asked on a
// thread of their own one after another: a locked file or a server that does not answer
// never holds the window. Each answer comes back in the thread of the object given; none
// comes once the reader is gone. The connection is opened at the first question and again
// whenever it stops answering (a server restarted), so the window's view of the history
// comes back with the server.
#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/history/database_location.h"
#include "history/database_thread.h"

namespace dravo {

class HistoryStore;

// What a question finds: the store, or null when none opens (PROBLEM says why). NOTICE: the
// opening made for this question moved a damaged file aside.
struct HistoryReach {
  HistoryStore* store = nullptr;
  std::string problem, notice;
};

class HistoryReader {
 public:
  HistoryReader(DatabaseLocation where, QObject& answersTo);
  ~HistoryReader();  // a question held by a server that does not answer is left to it
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  // WORK runs on the reader's thread; ANSWER then gets what it found in ANSWERSTO's thread.
  template <class Found>
  void ask(std::function<Found(const HistoryReach&)> work, std::function<void(Found)> answer) {
    put([work = std::move(work), answer = std::move(answer)](const HistoryReach& reach) {
      return std::function<void()>([answer, found = work(reach)]() mutable { answer(std::move(found)); });
    });
  }
  bool idleWithin(std::chrono::milliseconds wait);  // every question answered (not yet delivered)
  // How long the question being worked on has waited for the database (zero: none).
  std::chrono::milliseconds stalledFor() const;

 private:
  struct Shared;
  using Question = std::function<std::function<void()>(const HistoryReach&)>;
  void put(Question question);
  static void run(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  DatabaseThread thread_;  // last: starts once the rest is made
};

}  // namespace dravo
