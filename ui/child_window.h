#pragma once

class QWidget;

namespace orvala::ui {

// Closes a window hosted in the frame: its frame child when it has one, else itself.
void closeChildWindow(QWidget *window);

} // namespace orvala::ui
