#include "ui/tool_windows.h"

#include "app/shared_values.h"
#include "app/yield_ui.h"
#include "data/database.h"
#include "data/odbc_database.h"
#include "gen/vb6/vb6_generator.h"
#include "gen/vbnet/vbnet_generator.h"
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
    runners.vbnet = [&database, &types](const gen::vbnet::VbNetOptions &options, const gen::FileSink::Echo &echo,
                                        const gen::RunProgress &progress) {
        return gen::vbnet::runVbNetGeneration(options, database.catalogue(), types, echo, progress);
    };
    runners.vb6 = [&database, &types](const gen::vbnet::VbNetOptions &options, const gen::FileSink::Echo &echo,
                                      const gen::RunProgress &progress) {
        return gen::vb6::runVb6Generation({options.tables, options.prefix, options.projectFolder()},
                                          database.catalogue(), types, echo, progress);
    };
    // The page part of the generate-all run: the ASPX window is opened (it copies the
    // selection when it becomes active), each table generated in order with the
    // foreign keys read once, then the window is closed.
    runners.aspxPages = [&menu, &database](const QStringList &tables) {
        menu.leftPanelClick(kAspxToolIndex);
        yieldUi();
        QPointer<faspxgen> window = qobject_cast<faspxgen *>(menu.toolWindow(kAspxToolIndex));
        if (!window)
            return;
        const auto rows = database.catalogue().foreignKeys();
        const QList<data::ForeignKeyRow> foreignKeys = rows.value_or(QList<data::ForeignKeyRow>{});
        for (const QString &table : tables) {
            if (!window)
                return;
            window->generateTable(table, &foreignKeys);
        }
        if (window)
            closeChildWindow(window);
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
