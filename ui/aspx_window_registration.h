#pragma once

#include "ui/generator_selection.h"

#include <functional>

namespace orvala::data {
class Database;
}

namespace orvala::ui {

class fmenu;

// Left-panel button 2 opens the ASPX generator window, which copies the
// selection of the VB.NET generator window through `selection`.
inline constexpr int kAspxToolIndex = 2;
void registerAspxWindow(fmenu &frame, data::Database &database, std::function<GeneratorSelection()> selection);

} // namespace orvala::ui
