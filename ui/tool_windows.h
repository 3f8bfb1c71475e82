#pragma once

namespace orvala::ui {

class fmenu;

// Registers the tool windows of the left panel with the main window, over the
// session of its context, wiring the generator windows to the real generators
// and to each other.
void registerToolWindows(fmenu &menu);

} // namespace orvala::ui
