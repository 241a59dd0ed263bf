// Configuration files on the "Servis" page: save, open, open from the list.
#include <QListWidget>

#include "core/configfiles/config_file.h"
#include "core/settings/messages.h"
#include "window/main_window.h"

namespace dravo {

namespace {
const QString kFilter = QStringLiteral("*.cfg");
}

// Each item shows its name and keeps the bytes on disk: a Windows-1250 name from an old PC
// is listed, shown readably and opened.
void Form2::refreshFileList() {
  auto* FLB = control<QListWidget>("FLB");
  FLB->clear();
  for (const ListedConfigFile& file : listConfigFiles(dataFolder().toStdString())) {
    auto* item = new QListWidgetItem(QString::fromStdString(file.shownName), FLB);
    item->setData(Qt::UserRole, QByteArray::fromStdString(file.path));
  }
}

void Form2::Button24Click() {
  const QString chosen =
      prompter_->saveFileName({QStringLiteral("Uložit konfiguraci do souboru"), kFilter, dataFolder(),
                               QString::fromStdString(ConfigFileName), QStringLiteral("cfg")});
  if (chosen.isEmpty()) return;
  // The title and the name proposed next time follow only a file that was written.
  const std::string path = chosen.toStdString();
  const std::string failure = saveConfigFile(path, RegisterBlock_.bytes());
  if (!failure.empty()) {
    prompter_->error(QString::fromStdString(message(Msg::SaveFailed, {path, failure})));
    return;
  }
  ConfigFileName = path;
  setTitleFromConfigFileName();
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

// The dialog confirms, and may pick another file: the one it returns is read. A cancel
// leaves the title and the name proposed for the next save as they were.
void Form2::FLBDblClick() {
  const QListWidgetItem* item = control<QListWidget>("FLB")->currentItem();
  const QString selected = item ? dataFolder() + QStringLiteral("/") + item->text() : QString();
  const std::string selectedBytes = item ? item->data(Qt::UserRole).toByteArray().toStdString() : "";
  const QString chosen = prompter_->openFileName(
      {QStringLiteral("Vyber soubor s konfigurací"), kFilter, dataFolder(), selected, {}});
  if (chosen.isEmpty()) return;
  lastOpenName_ = chosen;
  ConfigFileName = chosen == selected ? selectedBytes : chosen.toStdString();
  setTitleFromConfigFileName();
  openConfigFile(ConfigFileName);
}

void Form2::openConfigFile(const std::string& path) {
  const ConfigLoadResult loaded = loadConfigFile(path);
  switch (loaded.status) {
    case ConfigLoadStatus::Loaded:
      RegisterBlock_.assign(loaded.block);
      memory_.imageReplaced(RegisterBlock_.bytes(), ImageOrigin::File);
      RegistersToControls();
      HighlightLoadRegion();
      placePositionMarkers();
      refreshEditMarks();
      break;
    case ConfigLoadStatus::NotRegular:
      prompter_->error(QString::fromStdString(message(Msg::FileNotRegular, {path})));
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
