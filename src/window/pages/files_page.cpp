#include "window/pages/files_page.h"

#include "core/configfiles/config_file.h"
#include "core/settings/settings.h"
#include "core/settings/settings_messages.h"
#include "qt/qt_text.h"

namespace dravo {

namespace {
const QString kFilter = QStringLiteral("*.cfg");
}

FilesPage::FilesPage(const FilesControls& controls, BenchModel& model)
    : c_(controls),
      m_(model),
      dataFolder_(model.options.dataFolder()),
      prompter_(model.prompter),
      image_(model.image) {
  refreshFileList();
  connect(c_.Button23, &QPushButton::clicked, this, &FilesPage::Button23Click);
  connect(c_.Button24, &QPushButton::clicked, this, &FilesPage::Button24Click);
  connect(c_.FLB, &QListWidget::itemDoubleClicked, this, &FilesPage::FLBDblClick);
}

// Each item shows its name and keeps the bytes on disk: a Windows-1250 name from an old PC
// is listed, shown readably and opened.
void FilesPage::refreshFileList() {
  c_.FLB->clear();
  for (const ListedConfigFile& file : listConfigFiles(dataFolder_.toStdString())) {
    auto* item = new QListWidgetItem(QString::fromStdString(file.shownName), c_.FLB);
    item->setData(Qt::UserRole, QByteArray::fromStdString(file.path));
  }
}

// The title and the name proposed next time follow only a file that was written.
void FilesPage::Button24Click() {
  const QString chosen = prompter_.saveFileName(
      {windowText(QT_TRANSLATE_NOOP("Window", "Uložit konfiguraci do souboru")), kFilter, dataFolder_,
       QString::fromStdString(m_.configFileName()), QStringLiteral("cfg")});
  if (chosen.isEmpty()) return;
  const std::string path = chosen.toStdString();
  const std::string failure = saveConfigFile(path, image_.block().bytes());
  if (!failure.empty()) return prompter_.error(text(SettingsMsg::SaveFailed, {path, failure}));
  m_.nameConfigFile(path);
  refreshFileList();
}

QString FilesPage::askForConfigFile(const QString& proposed) {
  return prompter_.openFileName({windowText(QT_TRANSLATE_NOOP("Window", "Vyber soubor s konfigurací")),
                                 kFilter,
                                 dataFolder_,
                                 proposed,
                                 {}});
}

void FilesPage::Button23Click() {
  const QString chosen = askForConfigFile(lastOpenName_);
  if (chosen.isEmpty()) return;
  lastOpenName_ = chosen;
  m_.nameConfigFile(chosen.toStdString());
  openConfigFile(m_.configFileName());
}

// The dialog confirms, and may pick another file: the one it returns is read. A cancel
// leaves the title and the name proposed for the next save as they were.
void FilesPage::FLBDblClick() {
  const QListWidgetItem* item = c_.FLB->currentItem();
  const QString selected = item ? dataFolder_ + QStringLiteral("/") + item->text() : QString();
  const std::string selectedBytes = item ? item->data(Qt::UserRole).toByteArray().toStdString() : "";
  const QString chosen = askForConfigFile(selected);
  if (chosen.isEmpty()) return;
  lastOpenName_ = chosen;
  m_.nameConfigFile(chosen == selected ? selectedBytes : chosen.toStdString());
  openConfigFile(m_.configFileName());
}

void FilesPage::openConfigFile(const std::string& path) {
  const ConfigLoadResult loaded = loadConfigFile(path);
  switch (loaded.status) {
    case ConfigLoadStatus::Loaded: m_.changeImage({ImageSource::File, loaded.block}); break;
    case ConfigLoadStatus::NotRegular: prompter_.error(text(SettingsMsg::FileNotRegular, {path})); break;
    case ConfigLoadStatus::Damaged:
      prompter_.message(windowText(QT_TRANSLATE_NOOP("Window", "Chyba")),
                        windowText(QT_TRANSLATE_NOOP("Window", "Poškozený konfigurační soubor!")));
      break;
    case ConfigLoadStatus::CannotOpen:
      prompter_.error(text(SettingsMsg::OpenFailed, {path, loaded.reason}));
      break;
  }
}

}  // namespace dravo
