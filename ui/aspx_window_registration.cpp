/*
 * Registers the ASPX generator window with the frame under its tool-window id; the factory builds
 * a faspxgen on the frame's context and the given selection source.
 */
#include "ui/aspx_window_registration.h"

#include "ui/faspxgen.h"
#include "ui/fmenu.h"

namespace orvala::ui {

void registerAspxWindow(fmenu &frame, std::function<GeneratorSelection()> selection)
{
    frame.registerToolWindow(ToolWindow::AspxGenerator, {[selection](fmenu &f) -> QWidget * {
                                                             return new faspxgen(f.context(), selection);
                                                         },
                                                         true});
}

} // namespace orvala::ui
