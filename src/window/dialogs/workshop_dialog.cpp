#include "window/dialogs/workshop_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <algorithm>

#include "core/history/database_location.h"
#include "core/history/history_messages.h"
#include "core/settings/settings_messages.h"
#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "window/window_messages.h"

namespace dravo {

namespace {
const char* const kKeys[5] = {"workshop/name", "workshop/address", "workshop/phone", "workshop/technician",
                              "history/database"};
const char* const kNames[5] = {"WorkshopName", "WorkshopAddress", "WorkshopPhone", "Technician",
                               "HistoryDatabase"};

std::array<std::string*, 5> fieldsOf(WorkshopSettings& w) {
  return {&w.name, &w.address, &w.phone, &w.technician, &w.database};
}
}  // namespace

WorkshopSettings workshopSettings(const WindowOptions& options) {
  WorkshopSettings w;
  const auto settings = options.userSettings();
  const auto fields = fieldsOf(w);
  for (std::size_t i = 0; i < fields.size(); ++i)
    *fields[i] = settings->value(QLatin1String(kKeys[i])).toString().toStdString();
  return w;
}

void keepWorkshopSettings(const WindowOptions& options, const WorkshopSettings& settings) {
  WorkshopSettings w = settings;
  const auto user = options.userSettings();
  const auto fields = fieldsOf(w);
  for (std::size_t i = 0; i < fields.size(); ++i)
    user->setValue(QLatin1String(kKeys[i]), QString::fromStdString(*fields[i]));
}

WorkshopDialog::WorkshopDialog(const WindowOptions& options, Prompter& prompter, QWidget* parent)
    : QDialog(parent), options_(options), prompter_(prompter) {
  setObjectName(QStringLiteral("WorkshopDialog"));
  setWindowTitle(text(WindowMsg::WorkshopTitle));
  auto* form = new QFormLayout(this);
  const QStringList labels = text(WindowMsg::WorkshopFields).split(QLatin1Char('|'));
  WorkshopSettings now = workshopSettings(options);
  const auto values = fieldsOf(now);
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    fields_[i] = new QLineEdit(QString::fromStdString(*values[i]), this);
    fields_[i]->setObjectName(QLatin1String(kNames[i]));
    fields_[i]->setMinimumWidth(520);
    form->addRow(labels.value(static_cast<int>(i)), fields_[i]);
  }
  fields_[4]->setPlaceholderText(text(WindowMsg::WorkshopDatabaseHint));
  form->addRow(text(WindowMsg::WorkshopLanguage), language_ = languageChoice());
  auto* buttons = new QDialogButtonBox(this);
  auto* save = buttons->addButton(text(WindowMsg::VehicleSave), QDialogButtonBox::AcceptRole);
  save->setObjectName(QStringLiteral("WorkshopSave"));
  auto* close = buttons->addButton(text(WindowMsg::DialogClose), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("WorkshopClose"));
  connect(save, &QPushButton::clicked, this, &WorkshopDialog::WorkshopSaveClick);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  form->addRow(buttons);
  describeForAutomation(*this);
}

// A database value is judged before it is kept; a password in it is refused, never stored.
void WorkshopDialog::WorkshopSaveClick() {
  WorkshopSettings w;
  const auto values = fieldsOf(w);
  for (std::size_t i = 0; i < fields_.size(); ++i) *values[i] = fields_[i]->text().trimmed().toStdString();
  std::string problem;
  if (!w.database.empty() && !parseDatabaseLocation(w.database, problem))
    return prompter_.error(text(HistoryMsg::BadLocation, {withoutPassword(w.database), problem}));
  const bool otherDatabase = w.database != workshopSettings(options_).database;
  keepWorkshopSettings(options_, w);
  if (otherDatabase)
    prompter_.message(text(WindowMsg::WorkshopTitle), text(WindowMsg::WorkshopDatabaseLater));
  if (keepLanguage()) prompter_.message(text(WindowMsg::WorkshopTitle), text(SettingsMsg::LanguageLater));
  close();
}

// Each language by its own name; the unit's own texts are the default.
QComboBox* WorkshopDialog::languageChoice() {
  auto* choice = new QComboBox(this);
  choice->setObjectName(QStringLiteral("WorkshopLanguage"));
  choice->addItem(text(SettingsMsg::LanguageSource), QStringLiteral("source"));
  choice->addItem(QStringLiteral("čeština"), QStringLiteral("cs"));
  choice->addItem(QStringLiteral("polski"), QStringLiteral("pl"));
  choice->addItem(QStringLiteral("English"), QStringLiteral("en"));
  const QString kept = options_.userSettings()->value(QLatin1String(LanguageKey)).toString();
  choice->setCurrentIndex(std::max(0, choice->findData(kept)));
  return choice;
}

// The language takes effect at the next start: the window's captions are laid out once.
bool WorkshopDialog::keepLanguage() {
  const auto user = options_.userSettings();
  const QString chosen = language_->currentData().toString();
  const QString before = user->value(QLatin1String(LanguageKey), QStringLiteral("source")).toString();
  if (chosen == before) return false;
  user->setValue(QLatin1String(LanguageKey), chosen);
  return true;
}

}  // namespace dravo
