#pragma once

namespace orvala::data {
class Database;
}

namespace orvala::ui {

class fmenu;

// Registers the tool windows of the left panel with the main window, wiring the
// generator windows to the real generators and to each other.
void registerToolWindows(fmenu &menu, data::Database &database);

} // namespace orvala::ui
