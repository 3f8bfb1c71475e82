#include "app/windows_launcher.h"
#include "cli/cli.h"
#include "cli/command_options.h"

#include <QCoreApplication>

#include <cstdio>

// `orvala`: runs a command with QtCore and the database libraries only, and
// hands over to the windows program when no command is given, so that a
// command starts at once and needs no display.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    if (!orvala::cli::wantsCommandLine(arguments)) {
        const std::string problem = orvala::startWindowsProgram(argv);
        std::fprintf(stderr, "orvala: %s\n", problem.c_str());
        return orvala::cli::kExitIncomplete;
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvala"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvala Generator"));
    return orvala::cli::run(arguments);
}
