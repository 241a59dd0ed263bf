// The vehicles (VehicleDialog, Ctrl+U): searched by plate, VIN or customer; created, edited,
// chosen for the bench; their customer forgotten. Several vehicles whose unit last held the
// block at connection are offered here alone.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "history/history_store.h"
#include "window/toolkit/prompter.h"

namespace dravo {

class VehicleDialog : public QDialog {
 public:
  struct Actions {
    std::function<HistoryStore*()> store;  // null: no history now
    std::function<void(const Vehicle&)> choose;
    std::function<void(const Vehicle&)> openHistory;
    std::function<void()> openWorkshop;
  };
  VehicleDialog(Actions actions, Prompter& prompter, QWidget* parent);
  void reload();                                           // the vehicles read again
  void offerOnly(const std::vector<Vehicle>& candidates);  // empty: all again

 private:
  void addButtons(QLayout& layout);
  void fillList();
  void rowChosen();
  void VehicleNewClick();
  bool VehicleSaveClick();
  void VehicleChooseClick();
  void VehicleForgetClick();
  Vehicle fromForm() const;
  void toForm(const Vehicle& vehicle);
  bool matchesSearch(const Vehicle& vehicle) const;

  Actions actions_;
  Prompter& prompter_;
  QLineEdit* search_ = nullptr;
  QTableWidget* list_ = nullptr;
  std::array<QLineEdit*, 9> fields_{};  // plate, VIN, make, model, engine, year, customer, phone, note
  std::vector<Vehicle> all_, shown_;
  std::vector<std::int64_t> only_;  // the vehicles offered; empty: all
  std::optional<Vehicle> editing_;  // the vehicle in the form; none: a new one
};

}  // namespace dravo
