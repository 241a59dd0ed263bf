// Configuration files on the "Servis" page: save, open, open from the list. The file's name
// is the model's: the window's title names it. Built with its page, the list shown at once.
#pragma once

#include <QObject>
#include <string>

#include "core/unit/screen_image.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class FilesPage : public QObject {
 public:
  FilesPage(const FilesControls& controls, BenchModel& model);
  void Button24Click();  // save
  void Button23Click();  // open
  void FLBDblClick();    // open from the list
  void refreshFileList();

 private:
  void openConfigFile(const std::string& path);
  QString askForConfigFile(const QString& proposed);  // the open dialog, at PROPOSED

  const FilesControls& c_;
  BenchModel& m_;
  QString dataFolder_;
  Prompter& prompter_;
  const ScreenImage& image_;
  QString lastOpenName_;
};

}  // namespace dravo
