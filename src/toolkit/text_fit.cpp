/*
 * Measures by how many pixels a caption exceeds its control and shrinks the font until it no
 * longer does. textOverflow picks the measure by the control's type; fitText repeats it after each
 * smaller font, and fitTexts does so for all descendants of a window.
 */
#include "toolkit/text_fit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>
#include <algorithm>

namespace dravo {

namespace {
// Lines are measured one by one, since a caption is only as wide as its longest line.
int widestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

int labelOverflow(const QLabel& label) {
  // Wrapped and rich text count as fitting, as a single line's width says nothing about them.
  if (label.wordWrap() || label.textFormat() == Qt::RichText || label.text().isEmpty()) return 0;
  // A negative indent means that none was set, so it must not add room.
  const int room = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
  return widestLine(label.fontMetrics(), label.text()) - room;
}

// A push button draws its caption inside its frame; a pixel each side keeps it off the frame.
int pushButtonOverflow(const QPushButton& button) {
  const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
  const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  // A 70 pixel caption with a 16 pixel icon needs 90; a button 80 wide with a frame of 2 offers
  // 74, so 16 are over.
  return widestLine(button.fontMetrics(), button.text()) + icon - (button.width() - 2 * frame - 2);
}

int groupTitleOverflow(const QGroupBox& group) {
  if (group.title().isEmpty()) return 0;
  constexpr int TitleMargins = 16;  // the frame's corner on each side of the title
  return group.fontMetrics().horizontalAdvance(group.title()) - (group.width() - TitleMargins);
}
}  // namespace

int textOverflow(const QWidget& control) {
  int over = 0;
  if (const auto* label = qobject_cast<const QLabel*>(&control))
    over = labelOverflow(*label);
  else if (const auto* push = qobject_cast<const QPushButton*>(&control))
    over = pushButtonOverflow(*push);
  else if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
    over = button->text().isEmpty() ? 0 : button->sizeHint().width() - button->width();
  else if (const auto* group = qobject_cast<const QGroupBox*>(&control))
    over = groupTitleOverflow(*group);
  // Spare room comes out negative above and is reported as 0.
  return std::max(0, over);
}

// The size the control was given is kept on it, so a shorter caption later gets it back.
void fitText(QWidget& control) {
  const char* kGiven = "dravoGivenPixelSize";
  QFont font = control.font();
  const QVariant given = control.property(kGiven);
  // The given size comes back before measuring, or a caption shrunk once would stay small.
  if (given.isValid() && QFontInfo(font).pixelSize() != given.toInt()) {
    font.setPixelSize(given.toInt());
    control.setFont(font);
  }
  if (textOverflow(control) == 0) return;
  int size = QFontInfo(font).pixelSize();
  if (!given.isValid()) control.setProperty(kGiven, size);
  // From 13, a caption that fits at 11 takes two steps; at MinimumPixelSize the loop ends even if
  // the text is still too wide.
  while (textOverflow(control) > 0 && size > MinimumPixelSize) {
    font.setPixelSize(--size);
    control.setFont(font);
  }
}

void fitTexts(QWidget& window) {
  for (QWidget* control : window.findChildren<QWidget*>()) fitText(*control);
}

}  // namespace dravo
