// What a whole image brought to the screen asks of the technician: another unit behind the
// cable, edits kept for a unit that answers again, a file that differs from the unit's
// settings. The compare dialog (Ctrl+D) lives here too. The image itself changes in the model
// (BenchModel::changeImage).
#pragma once

#include <QObject>
#include <QWidget>

#include "window/dialogs/compare_dialog.h"
#include "window/parts/bench_model.h"

namespace dravo {

class ImageChanges : public QObject {
  Q_OBJECT
 public:
  ImageChanges(BenchModel& model, QWidget& window);

  void CompareClick();
  QWidget* compareDialog() const { return compareDialog_; }

 private:
  void tellOtherUnit(const BlockTaken& taken);
  static QString withEditsKept(const QString& said, const BlockTaken& taken);
  bool offerKeptEdits(const BlockTaken& taken, const QString& caption, const QString& before);
  std::optional<PickedImage> keptForCompare() const;
  void askAboutFile(const std::vector<int>& differ);

  BenchModel& m_;
  QWidget& window_;
  QWidget* compareDialog_ = nullptr;
  int openings_ = 0;  // of the compare dialog: a history answer is for the opening that asked
};

}  // namespace dravo
