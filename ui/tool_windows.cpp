#include "ui/tool_windows.h"

#include "app/shared_values.h"
#include "app/yield_ui.h"
#include "data/database.h"
#include "data/odbc_database.h"
#include "gen/generate_run.h"
#include "tools/browser/browser_connection.h"
#include "ui/aspx_window_registration.h"
#include "ui/child_window.h"
#include "ui/faspxgen.h"
#include "ui/fbrowse.h"
#include "ui/fdate.h"
#include "ui/fconnect.h"
#include "ui/fcss.h"
#include "ui/fmenu.h"
#include "ui/fschema.h"
#include "ui/ftrans.h"
#include "ui/fvbgen.h"
#include "ui/vbgen_window_registration.h"

#include <QComboBox>
#include <QPointer>

namespace orvala::ui {

namespace {

GeneratorRunners generatorRunners(fmenu &menu, data::Database &database)
{
    const ColumnTypeTables &types = menu.context().values.columnTypes;
    GeneratorRunners runners;
    runners.run = [&menu, &database, &types](gen::RunKind kind, const gen::vbnet::VbNetOptions &options,
                                             const gen::FileSink::Echo &echo, const gen::RunProgress &progress) {
        gen::RunInputs run(kind, options, database.catalogue(), types);
        run.echo = echo;
        run.progress = progress;
        // The pages of the generate-all run go through the ASPX window: it is opened
        // (it copies the selection when it becomes active), generates each table in
        // order, and is closed again.
        QPointer<faspxgen> window;
        run.pages.begin = [&menu, &window] {
            menu.leftPanelClick(kAspxToolIndex);
            yieldUi();
            window = qobject_cast<faspxgen *>(menu.toolWindow(kAspxToolIndex));
            return !window.isNull();
        };
        run.pages.table = [&window](const QString &table, const QList<data::ForeignKeyRow> &foreignKeys)
            -> std::optional<gen::aspx::AspxResult> {
            if (!window)
                return std::nullopt;
            return window->generateTable(table, &foreignKeys);
        };
        run.pages.end = [&window] {
            if (window)
                closeChildWindow(window);
        };
        return gen::runGeneration(run);
    };
    runners.fullConnectionText = [&menu] { return menu.connectionText(); };
    return runners;
}

} // namespace

void registerToolWindows(fmenu &menu, data::Database &database)
{
    menu.registerToolWindow(0, {[&database](fmenu &m) -> QWidget * { return new fconnect(m, database); }, true});
    registerGeneratorWindow(menu, database, generatorRunners(menu, database));
    registerAspxWindow(menu, database, [&menu]() -> GeneratorSelection {
        auto *generator = qobject_cast<fvbgen *>(menu.toolWindow(1));
        if (!generator)
            return {};
        return {generator->selectedTables(), generator->projectName()};
    });
    menu.registerToolWindow(3, {[&database](fmenu &m) -> QWidget * {
                                    QStringList tables;
                                    for (int i = 0; i < m.tablesList()->count(); ++i)
                                        tables.append(m.tablesList()->itemText(i));
                                    tools::browser::NameQuoting quoting;
                                    if (auto *odbc = dynamic_cast<data::OdbcDatabase *>(&database); odbc && odbc->isOpen())
                                        quoting = tools::browser::nameQuoting(odbc->connection());
                                    auto *w = new fbrowse(m.context(), tables, quoting);
                                    w->setWindowIcon(m.windowIcon());
                                    return w;
                                },
                                true});
    menu.registerToolWindow(5, {[](fmenu &m) -> QWidget * { return new ftrans(m); }, true});
    menu.registerToolWindow(6, {[](fmenu &m) -> QWidget * { return new fdate(m.context()); }, true});
    menu.registerToolWindow(7, {[&database](fmenu &m) -> QWidget * {
                                    auto *w = new fschema(m.context(), database);
                                    w->setWindowIcon(m.windowIcon());
                                    return w;
                                },
                                true});
    // The CSS builder is a window of its own beside the frame.
    menu.registerToolWindow(kCssToolIndex,
                            {[](fmenu &m) -> QWidget * { return new fcss(m.context(), &m); }, false, true});
}

} // namespace orvala::ui
