// Start-up: settings, captions, port, data folder, title, the image, the recording.
#include <QDir>

#include "core/configfiles/config_file.h"
#include "core/settings/settings_messages.h"
#include "qt/qt_text.h"
#include "toolkit/text_fit.h"
#include "window/main_window.h"
#include "window/window_parts.h"

namespace dravo {

void Form2::FormCreate() {
  WindowParts& p = *parts_;
  const LoadedSettings loaded = loadSettings(options_.workingDirectory);
  if (!loaded.fileFound)
    p.prompter.message(
        QStringLiteral("Info"),
        windowText(QT_TRANSLATE_NOOP(
            "Window", "Pozor v pracovním adresáři není morvin.ini\r\nPoužijí se defaultní hodnoty")));
  p.settings = loaded.settings;
  showSettingsCaptions();

  // A port that cannot be opened is reported; the rest of start-up goes on, without polling.
  p.link.setPollInterval(p.settings.pollInterval);
  p.connection.open(p.settings.PortName);
  p.statusLine.start();

  makeDataFolder();
  if (!options_.startNotice.empty()) p.notices.show(QString::fromStdString(options_.startNotice));
  p.history.open();  // before the first block comes: the unit is matched with its vehicle
  p.readout.HighlightLoadRegion();
  if (!options_.logFile.empty()) p.recording.startRecording(options_.logFile);
}

// The six command buttons' captions (the status page takes its threshold names when built).
void Form2::showSettingsCaptions() {
  const Settings& s = parts_->settings;
  for (std::size_t n = 1; n <= 6; ++n)
    controls_.settings.commands[n - 1]->setText(QString::fromStdString(s.ButtonCaptions[n]));
  fitTexts(*this);  // the pages built so far, with the settings file's captions
}

void Form2::makeDataFolder() {
  const QString folder = options_.dataFolder();
  const std::string reason = ensureDataFolder(folder.toStdString());
  if (!reason.empty())
    parts_->prompter.error(
        text(SettingsMsg::DataFolderFailed, {QDir::cleanPath(folder).toStdString(), reason}));
}

}  // namespace dravo
