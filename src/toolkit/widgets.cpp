#include "toolkit/widgets.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

namespace dravo {

QColor fromWindowsColour(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

void setControlColour(QWidget* w, std::uint32_t bgr) {
  w->setProperty("windowsColour", static_cast<uint>(bgr));
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fromWindowsColour(bgr));
  p.setColor(QPalette::Base, fromWindowsColour(bgr));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

std::uint32_t controlColour(const QWidget* w) { return w->property("windowsColour").toUInt(); }

namespace {
// The children of the control get fixed colours in place of the two it changes: a transparent
// Base, through which its colour shows in the spin edits' fields, and for Window a shade, not
// a colour: the style draws the frames in the Window colour made darker (by 140 %), and this
// black at 29 % over the control's colour gives what that colour made darker gave before. So
// a change of the control's colour changes none of their palettes. A child with colours of its
// own keeps them.
void holdChildrensPalettes(QWidget* w) {
  if (w->property("dravoChildrenHeld").toBool()) return;
  w->setProperty("dravoChildrenHeld", true);
  for (QWidget* child : w->findChildren<QWidget*>()) {
    QPalette p = child->palette();
    if (p.isBrushSet(QPalette::Active, QPalette::Base)) continue;
    p.setColor(QPalette::Window, QColor(0, 0, 0, 73));
    p.setBrush(QPalette::Base, Qt::transparent);
    child->setPalette(p);
  }
}
}  // namespace

void switchControlColour(QWidget* w, std::uint32_t bgr) {
  holdChildrensPalettes(w);
  setControlColour(w, bgr);
}

BarGauge::BarGauge(int maximum, QWidget* parent) : QWidget(parent), maximum_(maximum) {}

void BarGauge::setProgress(int value) {
  const int clamped = std::clamp(value, 0, maximum_);
  if (clamped == progress_) return;
  progress_ = clamped;
  update();
}

void BarGauge::setFillColour(std::uint32_t bgr) {
  if (bgr == fill_) return;
  fill_ = bgr;
  update();
}

void BarGauge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, Qt::white);
  const int filled = maximum_ > 0 ? r.width() * progress_ / maximum_ : 0;
  // A disabled gauge shows a stale value: grey, so that nobody takes it for a live one.
  p.fillRect(QRect(r.left(), r.top(), filled, r.height()), isEnabled() ? fromWindowsColour(fill_) : Qt::gray);
  p.setPen(Qt::black);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

TriangleMarker::TriangleMarker(std::uint32_t bgr, QWidget* parent)
    : QWidget(parent), colour_(fromWindowsColour(bgr)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TriangleMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(0, 0);
  path.lineTo(width(), 0);
  path.lineTo(width() / 2.0, height());
  path.closeSubpath();
  p.fillPath(path, colour_);
}

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(0, 255);
  setSingleStep(1);
  setKeyboardTracking(false);
  setValue(0);
}

void SpinEdit::fixup(QString& input) const {
  if (input.trimmed().isEmpty()) input = QStringLiteral("0");
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const {
  bool ok = false;
  const qlonglong n = input.toLongLong(&ok);
  if (ok && n > 255) {
    input = QStringLiteral("255");
    pos = static_cast<int>(input.size());
    return QValidator::Acceptable;
  }
  if (ok && n < 0) {
    input = QStringLiteral("0");
    pos = 1;
    return QValidator::Acceptable;
  }
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state == QValidator::Invalid) QApplication::beep();
  return state;
}

namespace {
class UnsentFrame : public QWidget {
 public:
  explicit UnsentFrame(QWidget* control) : QWidget(control) {
    setObjectName(QStringLiteral("UnsentFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(control->rect());
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(QColor(255, 128, 0), 2));
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    p.setPen(QPen(QColor(64, 32, 0), 1));
    p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
  }
};
}  // namespace

void setUnsentFrame(QWidget* control, bool shown) {
  control->setProperty("unsent", shown);
  QWidget* frame = control->findChild<QWidget*>(QStringLiteral("UnsentFrame"), Qt::FindDirectChildrenOnly);
  if (!frame && shown) frame = new UnsentFrame(control);
  if (frame) frame->setVisible(shown);
  if (frame && shown) frame->raise();
}

QPushButton* addDialogButton(QBoxLayout& row, QWidget& dialog, const QString& caption, const char* name) {
  auto* button = new QPushButton(caption, &dialog);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  row.addWidget(button);
  return button;
}

}  // namespace dravo
