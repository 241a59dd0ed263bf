// Answers the window's dialogs and records what it asked.
#pragma once

#include <deque>
#include <functional>

#include "toolkit/prompter.h"

namespace dravo::testing {

class FakePrompter : public Prompter {
 public:
  struct Shown {
    QString caption, text;
  };
  void message(const QString& caption, const QString& text) override { messages.push_back({caption, text}); }
  bool question(const QString& caption, const QString& text) override {
    questions.push_back({caption, text});
    if (whileAsking) whileAsking();
    if (answers.empty()) return false;  // No is the default
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void error(const QString& text) override { errors.push_back(text); }
  static constexpr int Enter = -2;  // an answer: the default button, as Enter presses it
  int choose(const QString& caption, const QString& text, const QStringList& buttons,
             int defaultButton) override {
    choices.push_back({caption, text});
    choiceButtons.push_back(buttons);
    if (whileAsking) whileAsking();
    if (choiceAnswers.empty()) return -1;  // closed
    const int pressed = choiceAnswers.front();
    choiceAnswers.pop_front();
    return pressed == Enter ? defaultButton : pressed;
  }
  int pickItem(const QString& caption, const QString&, const QStringList& items) override {
    picks.push_back({caption, items});
    if (pickAnswers.empty()) return -1;  // cancelled
    const int picked = pickAnswers.front();
    pickAnswers.pop_front();
    return picked;
  }
  QString saveFileName(const FileDialogSpec& spec) override {
    saveDialogs.push_back(spec);
    return take(saveAnswers);
  }
  QString openFileName(const FileDialogSpec& spec) override {
    openDialogs.push_back(spec);
    return take(openAnswers);
  }
  void beep() override { ++beeps; }

  std::vector<Shown> messages, questions;
  std::vector<QString> errors;
  std::deque<bool> answers;
  std::function<void()> whileAsking;  // runs while a question or a choice waits for its answer
  std::vector<Shown> choices;
  std::vector<std::pair<QString, QStringList>> picks;  // a list's caption and its items
  std::deque<int> pickAnswers;
  std::vector<QStringList> choiceButtons;
  std::deque<int> choiceAnswers;
  std::vector<FileDialogSpec> saveDialogs, openDialogs;
  std::deque<QString> saveAnswers, openAnswers;  // empty text: cancelled
  int beeps = 0;

 private:
  // Takes the front answer off the queue, so a second dialog gets the next one.
  static QString take(std::deque<QString>& q) {
    if (q.empty()) return {};
    QString s = q.front();
    q.pop_front();
    return s;
  }
};

}  // namespace dravo::testing
