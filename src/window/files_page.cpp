// Configuration files on the "Servis" page: save, open, open from the list.
#include <QDir>
#include <QListWidget>

#include "core/configfiles/config_file.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
const QString kFilter = QStringLiteral("*.cfg");
}

void Form2::refreshFileList() {
  auto* FLB = control<QListWidget>("FLB");
  FLB->clear();
  QDir folder(dataFolder());
  folder.setNameFilters({kFilter});
  folder.setFilter(QDir::Files);  // without CaseSensitive: "*.cfg" matches "A.CFG" too
  folder.setSorting(QDir::Name | QDir::IgnoreCase);
  FLB->addItems(folder.entryList());
}

void Form2::Button24Click() {
  const QString chosen =
      prompter_->saveFileName({QStringLiteral("Uložit konfiguraci do souboru"), kFilter, dataFolder(),
                               QString::fromStdString(ConfigFileName), QStringLiteral("cfg")});
  if (chosen.isEmpty()) return;
  ConfigFileName = chosen.toStdString();
  setTitleFromConfigFileName();
  const std::string failure = saveConfigFile(ConfigFileName, RegisterBlock_.bytes());
  if (!failure.empty()) {
    prompter_->error(QString::fromStdString(message(Msg::SaveFailed, {ConfigFileName, failure})));
    return;
  }
  refreshFileList();
}

void Form2::Button23Click() {
  const QString chosen = prompter_->openFileName(
      {QStringLiteral("Vyber soubor s konfigurací"), kFilter, dataFolder(), lastOpenName_, {}});
  if (chosen.isEmpty()) return;
  lastOpenName_ = chosen;
  ConfigFileName = chosen.toStdString();
  setTitleFromConfigFileName();
  openConfigFile(ConfigFileName);
}

void Form2::FLBDblClick() {
  auto* FLB = control<QListWidget>("FLB");
  const QListWidgetItem* item = FLB->currentItem();
  const QString selected = item ? dataFolder() + QStringLiteral("/") + item->text() : QString();
  lastOpenName_ = selected;
  ConfigFileName = selected.toStdString();
  // The dialog only confirms: the file read is the list's, whatever is picked inside it.
  if (prompter_
          ->openFileName({QStringLiteral("Vyber soubor s konfigurací"), kFilter, dataFolder(), selected, {}})
          .isEmpty())
    return;
  setTitleFromConfigFileName();
  if (selected.isEmpty()) return;  // nothing selected: nothing to load
  openConfigFile(ConfigFileName);
}

void Form2::openConfigFile(const std::string& path) {
  const ConfigLoadResult loaded = loadConfigFile(path);
  switch (loaded.status) {
    case ConfigLoadStatus::Loaded:
      RegisterBlock_.assign(loaded.block);
      RegistersToControls();
      HighlightLoadRegion();
      break;
    case ConfigLoadStatus::Damaged:
      prompter_->message(QStringLiteral("Chyba"), QStringLiteral("Poškozený konfigurační soubor!"));
      break;
    case ConfigLoadStatus::CannotOpen:
      prompter_->error(QString::fromStdString(message(Msg::OpenFailed, {path, loaded.reason})));
      break;
  }
}

}  // namespace dravo
