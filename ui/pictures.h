#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace orvala::ui {

// The program's pictures, drawn at run time so that they scale with the screen.
QPixmap menuButtonPicture(int index, QSize size);   // the eight left-panel buttons
QPixmap helpButtonPicture(QSize size);
QPixmap exitButtonPicture(QSize size);
QPixmap bannerPicture(int index, QSize size);        // the two banners of the top panel
QIcon applicationIcon();

} // namespace orvala::ui
