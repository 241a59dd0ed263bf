// Two register images side by side (Ctrl+D): each from the screen, the unit's last read
// block, a *.cfg file or the image shown before another unit answered; the differing rows marked; chosen
// registers of the left image copied into the screen's image; the left image saved as text, and text read
// into the screen's image.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "core/registers/register_text.h"
#include "core/unit/screen_image.h"
#include "toolkit/prompter.h"

namespace dravo {

using PickedImage = std::pair<RegisterImage, QString>;  // an image, and what it was
// The technician picks an image from the vehicle's history; PICKED gets it once the history
// has answered (none: none kept, cancelled, or no history).
using HistoryPicker = std::function<void(std::function<void(std::optional<PickedImage>)> picked)>;

// What the dialog reads from the window and gives back to it.
struct CompareSources {
  std::function<RegisterImage()> screen;
  std::function<std::optional<RegisterImage>()> unit;  // the block last read from the unit
  // An image with unsent edits kept when another unit answered, and whose it is.
  std::function<std::optional<PickedImage>()> beforeInterruption;
  std::function<void(const RegisterImage&, ImageSource)> applyToScreen;  // CompareCopy or TextImport
  HistoryPicker fromHistory;
  RegisterNames names;
  QString folder;  // where the file dialogs open
};

class CompareDialog : public QDialog {
  Q_OBJECT
 public:
  CompareDialog(CompareSources sources, Prompter& prompter, QWidget* parent);
  void refresh();  // both images read again from their sources
  std::optional<RegisterImage> image(int side) const { return images_[side]; }
  void chooseFile(int side, const QString& path);  // as if "soubor…" had been chosen

 private:
  QComboBox* sourceBox(int side, const char* name);
  QHBoxLayout* buttonRow();  // copy, export, import
  void sourceChanged(int side);
  void fillTable();
  void CompareCopyClick();
  void ExportTextClick();
  void ImportTextClick();
  void showOnlyDiffering(bool only);

  CompareSources sources_;
  Prompter& prompter_;
  QComboBox* source_[2] = {};
  QLabel* fileName_[2] = {};
  QString filePath_[2];
  std::optional<PickedImage> historyImage_[2];
  std::optional<RegisterImage> images_[2];
  QTableWidget* table_ = nullptr;
  QLabel* summary_ = nullptr;
  QCheckBox* onlyDiffering_ = nullptr;
  std::vector<bool> differs_;  // by row, as last filled
};

}  // namespace dravo
