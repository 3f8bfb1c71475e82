#pragma once

namespace orvala::data {
class Database;
}

namespace orvala::ui {

class fmenu;

// Registers the tool windows of the left panel with the main window.
void registerToolWindows(fmenu &menu, data::Database &database);

} // namespace orvala::ui
