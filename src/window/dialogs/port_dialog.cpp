/*
 * Lets the user settle on a serial port by picking a row, typing a name or searching for the unit.
 * All three ways write into the edit field, and chosenDevice reads nothing else. The table rows
 * follow ports_ by index, so ports_ is put in order once, before the table is filled, and left
 * alone afterwards. The search runs through finder_, which reports the port being tried and ends
 * in searchDone.
 */
#include "window/dialogs/port_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/settings/port_messages.h"
#include "core/settings/port_names.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"

namespace dravo {

namespace {

// The object name is the button's fixed identifier, apart from its translated caption.
QPushButton* namedButton(const char* name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}
}  // namespace

PortDialog::PortDialog(std::vector<PortIdentity> ports, const std::string& current,
                       std::function<bool()> answers, QWidget* parent)
    : QDialog(parent), ports_(std::move(ports)), current_(current), answers_(std::move(answers)) {
  // The port in use comes first.
  std::stable_partition(ports_.begin(), ports_.end(),
                        [&](const PortIdentity& p) { return p.device == current_; });
  // With ports A, B, C and B in use, the order is now B, A, C: the others keep their places.
  setObjectName(QStringLiteral("PortDialog"));
  setWindowTitle(text(PortMsg::DialogTitle));
  list_ = new QTableWidget(this);
  list_->setObjectName(QStringLiteral("PortList"));
  edit_ = new QLineEdit(QString::fromStdString(current), this);
  edit_->setObjectName(QStringLiteral("PortEdit"));
  find_ = namedButton("FindUnit", text(PortMsg::FindUnit), this);
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("FindStatus"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(namedButton("PortConnect", text(PortMsg::Connect), this), QDialogButtonBox::AcceptRole);
  buttons->addButton(namedButton("PortCancel", text(PortMsg::Cancel), this), QDialogButtonBox::RejectRole);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* w :
       {static_cast<QWidget*>(list_), static_cast<QWidget*>(new QLabel(text(PortMsg::Typed), this)),
        static_cast<QWidget*>(edit_), static_cast<QWidget*>(find_), static_cast<QWidget*>(status_),
        static_cast<QWidget*>(buttons)})
    layout->addWidget(w);
  // Filled before the list's signal is connected, so selecting the first row here does not write
  // to the edit field, which already holds the current device.
  fillList();
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(find_, &QPushButton::clicked, this, &PortDialog::FindUnitClick);
  // Row is -1 when no cell is current. The device is read from ports_ and not from the cell, since
  // the cell of the port in use holds a worded text.
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) edit_->setText(QString::fromStdString(ports_[static_cast<std::size_t>(row)].device));
  });
  finder_.onTrying([this](const std::string& d) { status_->setText(text(PortMsg::FindTrying, {d})); });
  resize(640, 360);
  describeForAutomation(*this);
}

void PortDialog::fillList() {
  list_->setColumnCount(4);
  list_->setHorizontalHeaderLabels({text(PortMsg::ColumnDevice), text(PortMsg::ColumnDescription),
                                    text(PortMsg::ColumnManufacturer), text(PortMsg::ColumnSerial)});
  list_->setRowCount(static_cast<int>(ports_.size()));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (std::size_t i = 0; i < ports_.size(); ++i) {
    const PortIdentity& p = ports_[i];
    const bool inUse = p.device == current_;
    const std::string device = inUse ? message(PortMsg::InUse, {p.device}) : p.device;
    const std::string cells[4] = {device, p.description, p.manufacturer, p.serialNumber};
    for (int col = 0; col < 4; ++col) {
      auto* cell = new QTableWidgetItem(QString::fromStdString(cells[col]));
      QFont font = cell->font();
      font.setBold(inUse);
      cell->setFont(font);
      list_->setItem(static_cast<int>(i), col, cell);
    }
  }
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->resizeColumnToContents(0);
  // The device in use may be absent from the list; then no row is selected and the edit field
  // alone shows it.
  if (!ports_.empty() && ports_.front().device == current_) list_->selectRow(0);
}

std::string PortDialog::chosenDevice() const {
  return devicePathForPort(edit_->text().trimmed().toStdString());
}

// Every listed port but the one in use, then the one in use: kept when nothing else answers.
void PortDialog::FindUnitClick() {
  std::vector<std::string> others;
  for (const PortIdentity& p : ports_)
    if (p.device != current_) others.push_back(p.device);
  // Off until searchDone, so a second search cannot be started from the button while one runs.
  find_->setEnabled(false);
  finder_.start(others, [this](const std::string& found) { searchDone(found); });
}

// An empty string means that none of the other ports answered.
void PortDialog::searchDone(const std::string& found) {
  find_->setEnabled(true);
  if (!found.empty()) {
    edit_->setText(QString::fromStdString(found));
    status_->setText(text(PortMsg::FindFound, {found}));
    return;
  }
  // The port in use was left out of the search, so it is put back in the field and answers_ is
  // asked about it. An unset answers_ counts as no answer.
  edit_->setText(QString::fromStdString(current_));
  status_->setText(answers_ && answers_() ? text(PortMsg::FindFound, {current_})
                                          : text(PortMsg::FindNothing, {current_}));
}

}  // namespace dravo
