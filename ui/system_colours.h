#pragma once

#include <QColor>

class QWidget;

namespace orvala::ui {

// The system colours the windows are styled with, taken from the application palette.
QColor buttonFace();
QColor windowText();
QColor applicationWorkspace();

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);
// Readable text contrast: the least ratio text must reach on its background.
inline constexpr double kReadableContrast = 4.5;
// `text` darkened or lightened, keeping its hue, just enough to reach the
// readable contrast on `background` (unchanged when it already does).
QColor readableOn(const QColor &text, const QColor &background);

// Background and text colour of a control, whatever palette role its kind paints with.
// A new background also makes the control's greyed-out text readable on it.
void setBackground(QWidget *w, const QColor &colour);
QColor backgroundOf(const QWidget *w);
void setForeground(QWidget *w, const QColor &colour);
QColor foregroundOf(const QWidget *w);

} // namespace orvala::ui
