#pragma once

class QApplication;

namespace orvala::ui {

// Applies the program's style and event hooks to a GUI application.
void prepareApplication(QApplication &app);

// Builds the shared context and the main window, runs start-up and the event loop.
int runMainWindow(QApplication &app);

} // namespace orvala::ui
