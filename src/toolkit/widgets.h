// Small controls of our own: the bar gauge, the triangle marker and the 0..255 spin edit,
// and the Windows colour values the program computes with.
#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace dravo {

// Windows colour value 0x00BBGGRR.
QColor fromWindowsColour(std::uint32_t bgr);

// A control's background colour, kept as the Windows value it was given.
void setControlColour(QWidget* w, std::uint32_t bgr);
std::uint32_t controlColour(const QWidget* w);
// The same for a control whose colour changes all the time (the highlighted load region): its
// children's palettes stay as they are. The style caches its pictures of a control by the
// control's palette, and a palette handed down anew at each change would add pictures for as
// long as the program runs.
void switchControlColour(QWidget* w, std::uint32_t bgr);

// The frame of a control whose register the unit does not hold yet: orange with a dark inner
// line, drawn over the control, so a spin edit keeps its arrows and the frame shows on any
// background, the red of the active region too. The "unsent" property says whether it shows.
void setUnsentFrame(QWidget* control, bool shown);

// A dialog's push button at the end of ROW, named for automation; Enter never presses it by
// itself (the dialogs hold edits whose Enter means something else).
QPushButton* addDialogButton(QBoxLayout& row, QWidget& dialog, const QString& caption, const char* name);

// A label that does something when clicked: the status line's fields.
class ClickableLabel : public QLabel {
 public:
  ClickableLabel(QWidget* parent, std::function<void()> clicked)
      : QLabel(parent), clicked_(std::move(clicked)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (clicked_) clicked_();
  }

 private:
  std::function<void()> clicked_;
};

// A bar gauge without text: progress clamped to 0..maximum, filled from the left.
class BarGauge : public QWidget {
  Q_OBJECT
 public:
  BarGauge(int maximum, QWidget* parent);
  int maximum() const { return maximum_; }
  int progress() const { return progress_; }
  std::uint32_t fillColour() const { return fill_; }
  void setProgress(int value);
  void setFillColour(std::uint32_t bgr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int maximum_;
  int progress_ = 0;
  std::uint32_t fill_ = 0xFF0000;  // clBlue
};

// A downward triangle whose tip is at the middle of the bottom edge.
class TriangleMarker : public QWidget {
  Q_OBJECT
 public:
  TriangleMarker(std::uint32_t bgr, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_;
};

// A spin edit of 0..255. A typed value can never leave the range: it is clamped at once.
// Keystrokes that cannot make a number are refused with a beep. Typed text counts when the
// edit is finished (Enter, the focus leaves, an arrow), so that a number is judged whole
// and not digit by digit; an emptied edit shows "0" when left.
class SpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

}  // namespace dravo
