#include "ui/tool_windows.h"

#include "ui/fconnect.h"
#include "ui/fmenu.h"
#include "ui/fschema.h"

namespace orvala::ui {

void registerToolWindows(fmenu &menu, data::Database &database)
{
    menu.registerToolWindow(0, {[&database](fmenu &m) -> QWidget * { return new fconnect(m, database); }, true});
    menu.registerToolWindow(7, {[&database](fmenu &m) -> QWidget * {
                                    auto *w = new fschema(m.context(), database);
                                    w->setWindowIcon(m.windowIcon());
                                    return w;
                                },
                                true});
}

} // namespace orvala::ui
