// The vehicles (VehicleDialog, Ctrl+U): searched by plate, VIN or customer; created, edited,
// chosen for the bench; their customer forgotten. Several vehicles whose unit last held the
// block at connection are offered here alone. The history is asked through its reader: the
// dialog stays usable while it answers ("načítá se…"), and a write waits for its answer with
// the buttons that would make another.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "history/history_reader.h"
#include "history/history_store.h"
#include "toolkit/prompter.h"

namespace dravo {

class VehicleDialog : public QDialog {
 public:
  struct Actions {
    std::function<HistoryReader*()> reader;  // null: no history
    std::function<void(const Vehicle&)> choose;
    std::function<void(const Vehicle&)> openHistory;
    std::function<void()> openWorkshop;
    // Changes whenever the vehicle at the bench does: a choice made before has no say after.
    std::function<std::uint64_t()> turn = [] { return std::uint64_t{0}; };
  };
  VehicleDialog(Actions actions, Prompter& prompter, QWidget* parent);
  void reload();                                           // the vehicles read again
  void offerOnly(const std::vector<Vehicle>& candidates);  // empty: all again
  bool waiting() const { return asked_ > 0; }              // a question to the history is out
  bool writing() const { return writes_ > 0; }
  std::string plateInForm() const { return fields_[0]->text().trimmed().toStdString(); }

 private:
  QTableWidget* makeList();  // VehicleList
  void addButtons(QLayout& layout);
  void fillList();
  void rowChosen();
  void VehicleNewClick();
  void VehicleSaveClick() { save(nullptr); }
  void save(std::function<void(const Vehicle&)> then);  // THEN: once the vehicle is kept
  void VehicleChooseClick();
  void VehicleForgetClick();
  Vehicle fromForm() const;
  void toForm(const Vehicle& vehicle);
  bool matchesSearch(const Vehicle& vehicle) const;
  // A write: WORK gives why it failed (empty: done); DONE follows a success.
  void write(std::function<std::string(HistoryStore&)> work, std::function<void()> done);
  void asking(int change);  // one more or one less question out

  Actions actions_;
  Prompter& prompter_;
  QLineEdit* search_ = nullptr;
  QTableWidget* list_ = nullptr;
  QLabel* state_ = nullptr;  // VehicleDialogState: "načítá se…", or why the history is not there
  std::vector<QPushButton*> writing_;  // those that write: not twice at once
  int asked_ = 0, writes_ = 0;
  std::uint64_t formTurn_ = 0;          // a save's answer has its say only while the form shows its vehicle
  std::array<QLineEdit*, 9> fields_{};  // plate, VIN, make, model, engine, year, customer, phone, note
  std::vector<Vehicle> all_, shown_;
  std::vector<std::int64_t> only_;  // the vehicles offered; empty: all
  std::optional<Vehicle> editing_;  // the vehicle in the form; none: a new one
};

}  // namespace dravo
