#include "ui/aspx_window_registration.h"

#include "ui/faspxgen.h"
#include "ui/fmenu.h"

namespace orvala::ui {

void registerAspxWindow(fmenu &frame, data::Database &database, std::function<GeneratorSelection()> selection)
{
    frame.registerToolWindow(kAspxToolIndex,
                             {[&database, selection](fmenu &f) -> QWidget * {
                                  return new faspxgen(f.context(), database, selection);
                              },
                              true});
}

} // namespace orvala::ui
