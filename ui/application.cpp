#include "ui/application.h"

#include "app/keyring.h"
#include "app/settings_store.h"
#include "app/shared_values.h"
#include "data/odbc_database.h"
#include "data/session.h"
#include "ui/fmenu.h"
#include "ui/message_box.h"
#include "ui/pictures.h"
#include "ui/restyle.h"
#include "ui/tool_windows.h"

#include <QApplication>
#include <QStyleFactory>

namespace orvala::ui {

void prepareApplication(QApplication &app)
{
    QApplication::setOrganizationName(QStringLiteral("Orvala"));
    QApplication::setApplicationName(QStringLiteral("Orvala Generator"));
    // Ties the windows to the installed desktop entry (menu name and icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvala_generator.Orvala"));
    // Fusion paints buttons and lists with the palette colours the windows set.
    app.setStyle(new FlatFrameStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    app.setWindowIcon(applicationIcon());
}

int runMainWindow(QApplication &app)
{
    prepareApplication(app);
    SharedValues values;
    SettingsStore settings;
    SystemKeyring keyring;
    MessageBoxMessages messages;
    // Each connection reads the settings through a store of its own: it may be opened on a worker.
    data::Session session([] { return std::make_unique<data::OdbcDatabase>(); });
    AppContext context{values, settings, keyring, messages, session};

    fmenu window(context);
    registerToolWindows(window);
    messages.setParent(&window);
    window.show();
    window.startUp();
    return app.exec();
}

} // namespace orvala::ui
