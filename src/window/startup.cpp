// Start-up: settings, captions, port, data folder, title, buffers, polling.
#include <QDir>
#include <filesystem>
#include <system_error>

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
  const std::string device =
      options_.portOverride.empty() ? devicePathForPort(PortName) : options_.portOverride;
  const SerialPort::OpenResult opened = port_->open(device);
  if (!opened.ok) prompter_->error(QString::fromStdString(opened.message));

  makeDataFolder();
  refreshFileList();
  ConfigFileName = "Novy.cfg";
  setTitleFromConfigFileName();
  RegisterBlock_.reset();
  TPSRising = true;
  Obeznik.setInterval(settings_.pollInterval);
  if (opened.ok) Obeznik.enable();
  HighlightLoadRegion();
  Mileage = 0;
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
  std::error_code ec;
  const std::filesystem::path data = std::filesystem::path(options_.workingDirectory) / "data";
  std::filesystem::create_directory(data, ec);
  if (!std::filesystem::is_directory(data)) {
    const std::string reason = ec ? ec.message() : "a file of that name is in the way";
    prompter_->error(QStringLiteral("Cannot create the folder %1: %2")
                         .arg(QDir::cleanPath(dataFolder()), QString::fromStdString(reason)));
  }
}

}  // namespace dravo
