/*
 * Lists the known vehicles, lets one be searched for, edited, added or forgotten, and hands the
 * chosen one to the bench. Database work goes through the HistoryReader in two steps: one function
 * works on the store, a second brings the result back to the dialog. all_ holds what was read,
 * shown_ the part that passes the filter, and editing_ the vehicle in the form, empty for a new
 * one. The counters asked_ and writes_ track requests under way, and formTurn_ tells a finished
 * save whether the form still shows the same vehicle.
 */
#include "window/dialogs/vehicle_dialog.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/history/history_messages.h"
#include "core/registers/register_rules.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/widgets.h"
#include "toolkit/window_place.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
// The order is shared with the field labels, fromForm and toForm; save and VehicleNewClick also
// rely on 0 being the plate and 5 the year.
const char* const kFieldNames[9] = {"VehiclePlate",    "VehicleVin",    "VehicleMake",
                                    "VehicleModel",    "VehicleEngine", "VehicleYear",
                                    "VehicleCustomer", "VehiclePhone",  "VehicleNote"};

// A vehicle without a last visit gets an empty cell.
QString lastSeenText(const std::string& iso) {
  if (iso.empty()) return {};
  return QDateTime::fromString(q(iso), Qt::ISODate).toLocalTime().toString(QStringLiteral("d. M. yyyy"));
}
}  // namespace

VehicleDialog::VehicleDialog(Actions actions, Prompter& prompter, QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)), prompter_(prompter) {
  setObjectName(QStringLiteral("VehicleDialog"));
  setWindowTitle(text(WindowMsg::VehicleDialogTitle));
  auto* layout = new QVBoxLayout(this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("VehicleSearch"));
  search_->setPlaceholderText(text(WindowMsg::VehicleSearchHint));
  search_->setClearButtonEnabled(true);
  connect(search_, &QLineEdit::textChanged, this, &VehicleDialog::fillList);
  layout->addWidget(search_);
  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("VehicleDialogState"));
  state_->setWordWrap(true);
  state_->hide();
  layout->addWidget(state_);
  layout->addWidget(makeList(), 1);
  auto* form = new QFormLayout;
  const QStringList labels = text(WindowMsg::VehicleFields).split(QLatin1Char('|'));
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new QLineEdit(this);
    fields_[i]->setObjectName(QLatin1String(kFieldNames[i]));
    form->addRow(labels.value(static_cast<int>(i)), fields_[i]);
  }
  layout->addLayout(form);
  addButtons(*layout);
  resize(760, 560);
  fitOnScreen(*this);
  describeForAutomation(*this);
  // Comes last because it uses the state label and the writing buttons.
  reload();
}

QTableWidget* VehicleDialog::makeList() {
  list_ = new QTableWidget(0, 6, this);
  list_->setObjectName(QStringLiteral("VehicleList"));
  list_->setHorizontalHeaderLabels(text(WindowMsg::VehicleColumns).split(QLatin1Char('|')));
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->horizontalHeader()->setStretchLastSection(true);
  connect(list_, &QTableWidget::itemSelectionChanged, this, &VehicleDialog::rowChosen);
  connect(list_, &QTableWidget::cellDoubleClicked, this, &VehicleDialog::VehicleChooseClick);
  return list_;
}

// The layout must be a box layout, as the cast at the end is not checked; the constructor passes a
// QVBoxLayout.
void VehicleDialog::addButtons(QLayout& layout) {
  auto* row = new QHBoxLayout;
  auto add = [&](WindowMsg caption, const char* name, auto handler) {
    QPushButton* button = addDialogButton(*row, *this, text(caption), name);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
  };
  add(WindowMsg::VehicleNew, "VehicleNew", [this] { VehicleNewClick(); });
  // These three are disabled while a write is under way. A braced list is evaluated left to right,
  // so they also stand in the row in this order.
  writing_ = {add(WindowMsg::VehicleSave, "VehicleSave", [this] { VehicleSaveClick(); }),
              add(WindowMsg::VehicleChoose, "VehicleChoose", [this] { VehicleChooseClick(); }),
              add(WindowMsg::VehicleForget, "VehicleForget", [this] { VehicleForgetClick(); })};
  add(WindowMsg::VehicleHistory, "VehicleHistoryButton", [this] {
    // Without a stored vehicle in the form there is no history to open.
    if (editing_) actions_.openHistory(*editing_);
  });
  add(WindowMsg::VehicleWorkshop, "WorkshopButton", [this] { actions_.openWorkshop(); });
  row->addStretch();
  add(WindowMsg::DialogClose, "VehicleClose", [this] { close(); });
  static_cast<QBoxLayout&>(layout).addLayout(row);
}

// Reads all vehicles anew and refilters them. Without a reader the list stays as it is.
void VehicleDialog::reload() {
  HistoryReader* reader = actions_.reader();
  if (!reader) return;
  struct Listed {
    std::vector<Vehicle> vehicles;
    std::string problem;
  };
  asking(+1);
  reader->ask<Listed>(
      [](const HistoryReach& reach) {
        return reach.store ? Listed{reach.store->vehicles(), {}} : Listed{{}, reach.problem};
      },
      [dialog = QPointer<VehicleDialog>(this)](Listed listed) {
        // The dialog may have been deleted before the answer came; the QPointer is then null.
        if (!dialog) return;
        dialog->asking(-1);
        dialog->all_ = std::move(listed.vehicles);
        dialog->fillList();
        // Must follow asking(-1), which hides the label once nothing is pending and would hide the
        // problem too.
        if (!listed.problem.empty()) dialog->state_->setText(q(listed.problem)), dialog->state_->show();
      });
}

// Counts requests under way, reads and writes alike, and shows the loading text while there are
// some. The buttons depend on writes_ alone, so a mere reload leaves them usable.
void VehicleDialog::asking(int change) {
  asked_ += change;
  state_->setVisible(asked_ > 0);
  if (asked_ > 0) state_->setText(text(WindowMsg::HistoryLoading));
  for (QPushButton* button : writing_) button->setEnabled(writes_ == 0);
}

// Runs work on the store; an empty string from it means success and leads to done, anything else
// is shown as an error and done is skipped. Work should not touch the dialog, which may be gone by
// then; done may, as it runs after the check for that.
void VehicleDialog::write(std::function<std::string(HistoryStore&)> work, std::function<void()> done) {
  HistoryReader* reader = actions_.reader();
  if (!reader) return prompter_.error(text(WindowMsg::HistoryOff));
  // Changed before asking, which reads it to set the buttons; the answer below keeps the same
  // order.
  ++writes_;
  asking(+1);
  reader->ask<std::string>(
      [work = std::move(work)](const HistoryReach& reach) {
        return reach.store ? work(*reach.store) : message(HistoryMsg::NotWritten, {reach.problem});
      },
      [dialog = QPointer<VehicleDialog>(this), done = std::move(done)](const std::string& error) {
        if (!dialog) return;
        --dialog->writes_;
        dialog->asking(-1);
        if (!error.empty()) return dialog->prompter_.error(q(error));
        done();
      });
}

// Limits the list to these vehicles by id. An empty vector lifts the limit, as matchesSearch
// ignores an empty only_.
void VehicleDialog::offerOnly(const std::vector<Vehicle>& candidates) {
  only_.clear();
  for (const Vehicle& v : candidates) only_.push_back(v.id);
  reload();
}

// The limit from offerOnly applies first, then the search text, found anywhere in the plate, VIN
// or customer whatever the case: "ab" finds the plate "1AB 2345".
bool VehicleDialog::matchesSearch(const Vehicle& v) const {
  if (!only_.empty() && std::find(only_.begin(), only_.end(), v.id) == only_.end()) return false;
  const QString wanted = search_->text().trimmed();
  if (wanted.isEmpty()) return true;
  for (const std::string* field : {&v.plate, &v.vin, &v.customer})
    if (q(*field).contains(wanted, Qt::CaseInsensitive)) return true;
  return false;
}

// Filters what is already in memory, so typing in the search field does not query the database.
// Row r always shows shown_[r], which rowChosen relies on.
void VehicleDialog::fillList() {
  shown_.clear();
  std::copy_if(all_.begin(), all_.end(), std::back_inserter(shown_),
               [this](const Vehicle& v) { return matchesSearch(v); });
  list_->setRowCount(static_cast<int>(shown_.size()));
  for (int r = 0; r < list_->rowCount(); ++r) {
    const Vehicle& v = shown_[static_cast<std::size_t>(r)];
    // Shown without control or direction characters: a name never reorders its row.
    const QString cells[6] = {
        q(shownText(v.plate)),    q(shownText(v.vin)),   q(shownText(v.make + " " + v.model)).trimmed(),
        q(shownText(v.customer)), q(shownText(v.phone)), lastSeenText(v.lastSeen)};
    for (int c = 0; c < 6; ++c) list_->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  list_->resizeColumnsToContents();
}

void VehicleDialog::rowChosen() {
  const QList<QTableWidgetItem*> chosen = list_->selectedItems();
  // A cleared selection leaves the form as it is.
  if (chosen.isEmpty()) return;
  toForm(shown_[static_cast<std::size_t>(chosen.front()->row())]);
}

void VehicleDialog::VehicleNewClick() {
  list_->clearSelection();
  toForm({});
  // toForm has just set editing_ to a blank vehicle and locked the plate, so both are undone after
  // it. An empty editing_ is what makes save add instead of update.
  editing_.reset();
  fields_[0]->setReadOnly(false);
  fields_[0]->setFocus();
}

// A new vehicle is added; one chosen in the list is changed (its plate stays: it is its key).
void VehicleDialog::save(std::function<void(const Vehicle&)> then) {
  // The buttons are off during a write, but a double click in the list still leads here.
  if (writes_ > 0) return;
  Vehicle v = fromForm();
  const QString year = fields_[5]->text().trimmed();
  const auto y = parseWholeNumber(year.toStdString());
  // An empty year is allowed and stored as 0, which toForm shows as blank again; 1900 and 2100 are
  // the first and last accepted, so 1899 is refused.
  if (!year.isEmpty() && (!y || *y < 1900 || *y > 2100))
    return prompter_.error(text(HistoryMsg::BadYear, {year.toStdString()}));
  v.year = year.isEmpty() ? 0 : static_cast<int>(*y);
  if (editing_) v.id = editing_->id, v.plate = editing_->plate;
  // Shared by the two steps: the first puts the new id into it, the second reads it.
  auto kept = std::make_shared<Vehicle>(v);
  // Remembers which filling of the form is being saved; toForm raises the number, so choosing
  // another row meanwhile makes the two differ.
  const std::uint64_t asked = formTurn_;
  write(
      [kept, isNew = !editing_](HistoryStore& store) -> std::string {
        // The database's failure names the vehicle it kept from being saved.
        const auto failed = [&] {
          return store.inputRefused()
                     ? store.lastError()
                     : kept->plate + ": " + message(HistoryMsg::NotWritten, {store.lastError()});
        };
        if (!isNew) return store.updateVehicle(*kept) ? "" : failed();
        const auto id = store.addVehicle(*kept);
        if (!id) return failed();
        kept->id = *id;
        return {};
      },
      [this, kept, asked, then = std::move(then)] {
        // The list is refreshed in either case, but then is not called if the form has moved on.
        reload();
        if (asked != formTurn_) return;       // the form shows another vehicle since: it stays
        kept->plate = plateKey(kept->plate);  // as the history keeps it
        editing_ = *kept;
        if (then) then(*kept);
      });
}

void VehicleDialog::VehicleChooseClick() {
  if (!editing_ && fields_[0]->text().trimmed().isEmpty()) return;
  // Takes the bench's turn at the click. For a new vehicle this runs after the save, and if the
  // turn has changed by then, nothing is chosen and the dialog stays open.
  auto chosen = [this, turn = actions_.turn()](const Vehicle& v) {
    if (actions_.turn() != turn) return;  // another vehicle came to the bench meanwhile
    actions_.choose(v);
    close();
  };
  // Hands over editing_, the vehicle as last loaded or saved, and not what the fields say now.
  if (editing_) return chosen(*editing_);
  save(chosen);  // a new vehicle is kept first
}

void VehicleDialog::VehicleForgetClick() {
  if (!editing_ || writes_ > 0) return;
  if (!prompter_.question(text(WindowMsg::VehicleForget),
                          text(WindowMsg::VehicleForgetAsk, {editing_->plate})))
    return;
  write(
      [plate = editing_->plate](HistoryStore& store) {
        return store.forgetCustomer(plate) ? std::string()
                                           : message(HistoryMsg::NotWritten, {store.lastError()});
      },
      [this, plate = editing_->plate] {
        // Another vehicle may be in the form by now; its customer must not be cleared.
        if (editing_ && editing_->plate == plate) {
          editing_->customer.clear(), editing_->phone.clear();
          toForm(*editing_);
        }
        reload();
      });
}

// The year has a null slot because save checks and converts it; the id is left for save to fill in
// as well.
Vehicle VehicleDialog::fromForm() const {
  Vehicle v;
  std::string* values[9] = {&v.plate, &v.vin,      &v.make,  &v.model, &v.engine,
                            nullptr,  &v.customer, &v.phone, &v.note};
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (values[i]) *values[i] = fields_[i]->text().trimmed().toStdString();
  return v;
}

// Puts a vehicle in the form and makes it the one being edited. VehicleForgetClick passes
// editing_'s own vehicle, so v can be the very object assigned to.
void VehicleDialog::toForm(const Vehicle& v) {
  ++formTurn_;
  editing_ = v;
  const std::string year = v.year ? std::to_string(v.year) : "";
  const std::string* values[9] = {&v.plate, &v.vin,      &v.make,  &v.model, &v.engine,
                                  &year,    &v.customer, &v.phone, &v.note};
  for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(q(*values[i]));
  fields_[0]->setReadOnly(true);  // the plate is the vehicle's key
}

}  // namespace dravo
