// Start-up: settings, captions, port, data folder, title, buffers, polling.
#include <QDir>

#include "core/configfiles/config_file.h"
#include "core/settings/messages.h"
#include "core/settings/port_names.h"
#include "window/main_window.h"

namespace dravo {

QString Form2::dataFolder() const {
  return QString::fromStdString(options_.workingDirectory) + QStringLiteral("/data");
}

void Form2::FormCreate() {
  const LoadedSettings loaded = loadSettings(options_.workingDirectory);
  if (!loaded.fileFound)
    prompter_->message(
        QStringLiteral("Info"),
        QStringLiteral("Pozor v pracovním adresáři není morvin.ini\r\nPoužijí se defaultní hodnoty"));
  settings_ = loaded.settings;
  showSettingsCaptions();
  PortName = settings_.PortName;

  // A port that cannot be opened is reported; the rest of start-up goes on, without polling.
  Obeznik.setInterval(settings_.pollInterval);
  openPort(startPort(), true);

  makeDataFolder();
  refreshFileList();
  ConfigFileName = "Novy.cfg";
  setTitleFromConfigFileName();
  RegisterBlock_.reset();
  TPSRising = true;
  HighlightLoadRegion();
  Mileage = 0;
  if (!options_.logFile.empty()) startRecording(options_.logFile);
}

// The status page's threshold names and the six command buttons' captions.
void Form2::showSettingsCaptions() {
  const char* thresholdLabels[] = {"Label34", "Label35", "Label36", "Label37"};
  for (int i = 0; i < 4; ++i)
    control<QLabel>(thresholdLabels[i])
        ->setText(QString::fromStdString(settings_.RegisterNames[static_cast<std::size_t>(29 + i)]));
  for (int n = 1; n <= 6; ++n)
    control<QPushButton>(("Button" + std::to_string(n)).c_str())
        ->setText(QString::fromStdString(settings_.ButtonCaptions[static_cast<std::size_t>(n)]));
}

void Form2::makeDataFolder() {
  const std::string reason = ensureDataFolder(dataFolder().toStdString());
  if (!reason.empty())
    prompter_->error(QString::fromStdString(
        message(Msg::DataFolderFailed, {QDir::cleanPath(dataFolder()).toStdString(), reason})));
}

}  // namespace dravo
