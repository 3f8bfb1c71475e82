#pragma once

#include <QColor>

class QWidget;

namespace orvala::ui {

// The system colours the windows are styled with, taken from the application palette.
QColor buttonFace();
QColor windowText();
QColor applicationWorkspace();

// Background and text colour of a control, whatever palette role its kind paints with.
void setBackground(QWidget *w, const QColor &colour);
QColor backgroundOf(const QWidget *w);
void setForeground(QWidget *w, const QColor &colour);
QColor foregroundOf(const QWidget *w);

} // namespace orvala::ui
