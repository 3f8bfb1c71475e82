#pragma once

class QWidget;

namespace orvala::ui {

// Closes a window hosted in the frame: its frame child when it has one, else itself.
void closeChildWindow(QWidget *window);

// Places a window hosted in the frame at the frame's top left with the given
// size in twips; false when the window is not (yet) in the frame.
bool placeAtFrameTopLeft(QWidget *window, int widthTwips, int heightTwips);
// The same at a given distance from the frame's top left corner.
bool placeInFrame(QWidget *window, int leftTwips, int topTwips, int widthTwips, int heightTwips);

} // namespace orvala::ui
