// The one place where the screen's register image changes as a whole: a block from the unit,
// a file, a compare copy, a text, a recording played back. Each goes through apply(), which
// keeps the unit's block as a restore point, changes the image by the core's rules and shows
// what follows: the controls, the markers, the region, the unsent marks, "dane naczytane".
// The compare dialog (Ctrl+D) lives here too.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QWidget>
#include <functional>

#include "core/settings/settings.h"
#include "core/unit/screen_image.h"
#include "window/compare_dialog.h"
#include "window/window_basics.h"

namespace dravo {

class EditTracking;
class LiveReadoutView;
class SettingsPage;
class StatusPage;

class ImageChanges : public QObject {
 public:
  struct Parts {
    const WindowOptions& options;
    ScreenImage& image;
    SettingsPage& settingsPage;
    StatusPage& statusPage;
    LiveReadoutView& readout;
    EditTracking& edits;
    Prompter& prompter;
    Notices& notices;
    const Settings& settings;
    QWidget& window;
  };
  explicit ImageChanges(Parts parts) : p_(parts) {}

  struct Applied {
    bool restorePointKept = true;  // false: the unit's block could not be written
    BlockTaken taken;
  };
  Applied apply(const ImageChange& change);
  void leavePlayback();  // the readout goes back to the screen's image

  void CompareClick();
  QWidget* compareDialog() const { return compareDialog_; }
  QDateTime unitReadAt() const { return unitReadAt_; }  // when the unit's block was last read

  std::function<void(const std::string&)> restorePointKept;  // the restore point's file
  std::function<void()> unitsImageTaken;  // the unit's settings replaced a file's on the screen
  HistoryPicker fromHistory;              // the compare's source

 private:
  bool keepRestorePoint(std::span<const std::uint8_t, BlockLength> block);
  void show(const ImageChangeSteps& steps);
  void tellOtherUnit(const BlockTaken& taken);
  void askAboutFile(const std::vector<int>& differ);

  Parts p_;
  QDateTime unitReadAt_;
  QWidget* compareDialog_ = nullptr;
};

}  // namespace dravo
