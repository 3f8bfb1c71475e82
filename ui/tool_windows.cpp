/*
 * Registers the left-panel tool windows with the main window, mostly as factory lambdas that take
 * the frame and build the window when it is first wanted. The generator window gets its runners
 * here, including a callback that reads the connection text from the menu. The ASPX window gets a
 * callback that asks the Builder window for its selected tables and project name only when it is
 * called, so the two windows are linked without either holding the other.
 */
#include "ui/tool_windows.h"

#include "app/app_context.h"
#include "data/session.h"
#include "gen/generate_run.h"
#include "tools/browser/browser_connection.h"
#include "ui/aspx_window_registration.h"
#include "ui/fbrowse.h"
#include "ui/fconnect.h"
#include "ui/fcss.h"
#include "ui/fdate.h"
#include "ui/fmenu.h"
#include "ui/fschema.h"
#include "ui/ftrans.h"
#include "ui/fvbgen.h"
#include "ui/vbgen_window_registration.h"

namespace orvala::ui {

void registerToolWindows(fmenu &menu)
{
    menu.registerToolWindow(ToolWindow::Connection, {[](fmenu &m) -> QWidget * { return new fconnect(m); }, true});
    GeneratorRunners runners;
    runners.run = gen::runGeneration;
    // Captures menu by reference, so the connection text is read when a generation runs, not now,
    // and only while menu exists.
    runners.fullConnectionText = [&menu] { return menu.connectionText(); };
    registerGeneratorWindow(menu, runners);
    registerAspxWindow(menu, [&menu]() -> GeneratorSelection {
        auto *generator = qobject_cast<fvbgen *>(menu.toolWindow(ToolWindow::Builder));
        // When no Builder window is there, or it is not an fvbgen, the ASPX window gets an empty
        // selection.
        if (!generator)
            return {};
        return {generator->selectedTables(), generator->projectName()};
    });
    menu.registerToolWindow(ToolWindow::Browser, {[](fmenu &m) -> QWidget * {
                                                      // The session is read when the window is made, not
                                                      // when this registration runs, so the browser starts
                                                      // from the tables and quoting current at that
                                                      // moment.
                                                      const data::SessionSnapshot session =
                                                          m.context().session.snapshot();
                                                      auto *w = new fbrowse(m.context(), session->tables,
                                                                            tools::browser::nameQuoting(session->identifierQuote, session->dbms));
                                                      w->setWindowIcon(m.windowIcon());
                                                      return w;
                                                  },
                                                  true});
    menu.registerToolWindow(ToolWindow::Transformation, {[](fmenu &m) -> QWidget * { return new ftrans(m); }, true});
    menu.registerToolWindow(ToolWindow::FileDates,
                            {[](fmenu &m) -> QWidget * { return new fdate(m.context()); }, true});
    menu.registerToolWindow(ToolWindow::SchemaBrowser, {[](fmenu &m) -> QWidget * {
                                                            // As with the browser, the window takes the frame's
                                                            // icon, since it is built apart from the frame's own
                                                            // setup.
                                                            auto *w = new fschema(m.context());
                                                            w->setWindowIcon(m.windowIcon());
                                                            return w;
                                                        },
                                                        true});
    // The CSS builder is a window of its own beside the frame.
    menu.registerToolWindow(ToolWindow::CssBuilder,
                            {[](fmenu &m) -> QWidget * { return new fcss(m.context(), &m); }, false, true});
}

} // namespace orvala::ui
