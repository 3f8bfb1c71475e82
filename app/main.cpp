#include "cli/cli.h"
#include "ui/application.h"
#include "ui/web_view.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Subcommands never create a GUI application, so they run without a display.
    if (orvala::cli::wantsCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Orvala"));
        QCoreApplication::setApplicationName(QStringLiteral("Orvala Generator"));
        return orvala::cli::run(arguments);
    }

    orvala::ui::prepareWebViews();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // required by the embedded browser
    QApplication app(argc, argv);
    return orvala::ui::runMainWindow(app);
}
