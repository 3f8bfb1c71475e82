#include "ui/vbgen_window_registration.h"

#include "ui/fmenu.h"
#include "ui/fvbgen.h"

namespace orvala::ui {

void registerGeneratorWindow(fmenu &frame, data::Database &database, GeneratorRunners runners)
{
    frame.registerToolWindow(1, {[&database, runners](fmenu &f) { return new fvbgen(f, database, runners); }, true});
}

} // namespace orvala::ui
