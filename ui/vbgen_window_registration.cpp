/*
 * Registers the Builder window with a factory that keeps its own copy of the runners and passes
 * them to each fvbgen it builds.
 */
#include "ui/vbgen_window_registration.h"

#include "ui/fmenu.h"
#include "ui/fvbgen.h"

namespace orvala::ui {

void registerGeneratorWindow(fmenu &frame, GeneratorRunners runners)
{
    frame.registerToolWindow(ToolWindow::Builder, {[runners](fmenu &f) { return new fvbgen(f, runners); }, true});
}

} // namespace orvala::ui
