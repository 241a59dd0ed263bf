// The window's geometry is fixed; its texts are not (the language, the settings file). A text
// wider than its control's room is drawn cut; fitText makes the control's font smaller until
// the text fits, down to a size that can still be read.
#pragma once

#include <QWidget>

namespace dravo {

// How many pixels the control's caption is wider than its room; 0 when it fits or the
// control has no caption of its own (labels, buttons, radio buttons, check boxes, group boxes).
int textOverflow(const QWidget& control);

// Smaller type, never below MinimumPixelSize, until the caption fits; nothing when it fits.
inline constexpr int MinimumPixelSize = 9;
void fitText(QWidget& control);
// Each control in the window or dialog.
void fitTexts(QWidget& window);

}  // namespace dravo
