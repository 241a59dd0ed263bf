// A vehicle's history (HistoryWindow, Ctrl+H): the timeline of its visits, each change with
// the registers it changed; the error counters of each diagnostics read; reports opened and
// recordings played from here. "Obnovit tento stav" puts an image from the history on the
// screen as unsent changes: it never sends by itself.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <functional>
#include <vector>

#include "core/history/history_records.h"
#include "core/registers/register_text.h"

namespace dravo {

class HistoryWindow : public QDialog {
 public:
  struct Actions {
    std::function<void(const RegisterImage&, const QString& when)> restore;
    std::function<void(const QString& path)> openReport;
    std::function<void(const QString& path)> play;
    // Files a note under the vehicle at the bench; false: this window's vehicle is not there.
    std::function<bool(const std::string& note)> addNote;
  };
  // Shown at once, "načítá se…" until the events come.
  HistoryWindow(const Vehicle& vehicle, const RegisterNames& names, Actions actions, QWidget* parent);
  const Vehicle& vehicle() const { return vehicle_; }
  void showEvents(std::vector<HistoryEvent> events);
  bool loaded() const { return loaded_; }
  void allowNotes(bool allowed);  // the vehicle at the bench is this window's, or is no longer

 private:
  QLayout* buttonRow();
  void fillTimeline();
  void fillCounters();
  const HistoryEvent* chosenEvent() const;
  void eventChosen();
  void RestoreClick();
  void OpenClick();
  void NoteClick();

  Vehicle vehicle_;
  RegisterNames names_;
  std::vector<HistoryEvent> events_;
  bool loaded_ = false;
  Actions actions_;
  QTreeWidget* timeline_ = nullptr;
  QTableWidget* counters_ = nullptr;
  QPushButton *restore_ = nullptr, *open_ = nullptr, *addNote_ = nullptr;
  QLineEdit* note_ = nullptr;
};

}  // namespace dravo
