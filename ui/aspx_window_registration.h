#pragma once

#include "ui/generator_selection.h"

#include <functional>

namespace orvala::ui {

class fmenu;

// Left-panel button 2 opens the ASPX generator window, which copies the
// selection of the VB.NET generator window through `selection`.
void registerAspxWindow(fmenu &frame, std::function<GeneratorSelection()> selection);

} // namespace orvala::ui
