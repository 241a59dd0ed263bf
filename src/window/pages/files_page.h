// Configuration files on the "Servis" page: save, open, open from the list; the window's
// title names the file.
#pragma once

#include <QObject>
#include <string>

#include "core/unit/screen_image.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

// The name the title gives an image that is no file: at start, and once the unit's settings
// have replaced a file's on the screen.
inline constexpr const char* NewFileName = "Novy.cfg";

class FilesPage : public QObject {
 public:
  FilesPage(const FilesControls& controls, BenchModel& model, QWidget& window);
  void Button24Click();  // save
  void Button23Click();  // open
  void FLBDblClick();    // open from the list
  void refreshFileList();
  void setConfigFileName(const std::string& name);  // and the title
  const std::string& ConfigFileName() const { return configFileName_; }

 private:
  void openConfigFile(const std::string& path);
  QString askForConfigFile(const QString& proposed);  // the open dialog, at PROPOSED

  const FilesControls& c_;
  BenchModel& m_;
  QString dataFolder_;
  Prompter& prompter_;
  const ScreenImage& image_;
  QWidget& window_;
  std::string configFileName_;
  QString lastOpenName_;
};

}  // namespace dravo
