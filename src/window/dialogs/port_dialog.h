// The port chooser: the machine's serial ports, a typed device or COMn name, and a search
// for the port the unit answers on.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>

#include "core/settings/port_choice.h"
#include "qt/unit_finder.h"

namespace dravo {

class PortDialog : public QDialog {
  Q_OBJECT
 public:
  // CURRENT is the device in use; ANSWERS tells whether the unit answers on it now.
  PortDialog(std::vector<PortIdentity> ports, const std::string& current, std::function<bool()> answers,
             QWidget* parent);
  // The device path chosen, once accepted.
  std::string chosenDevice() const;

 private:
  void fillList();
  void FindUnitClick();
  void searchDone(const std::string& found);

  std::vector<PortIdentity> ports_;
  std::string current_;
  std::function<bool()> answers_;
  QTableWidget* list_;
  QLineEdit* edit_;
  QPushButton* find_;
  QLabel* status_;
  UnitFinder finder_;
};

}  // namespace dravo
