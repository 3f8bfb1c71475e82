#include "cli/cli.h"

#include "cli/commands.h"
#include "cli/generate_command.h"
#include "cli/help_text.h"
#include "cli/transform_command.h"

#include "version.h"

#include <QString>

namespace orvala::cli {

bool wantsCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString &first = arguments.front();
    // Qt's own window options (-platform, -style, ...) start with a single dash.
    if (first == QLatin1String("-h") || first == QLatin1String("-v"))
        return true;
    return first.startsWith(QLatin1String("--")) || !first.startsWith(QLatin1Char('-'));
}

int run(const QStringList &arguments, std::FILE *out, std::FILE *err, std::FILE *in)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printText(out, helpText());
        return 0;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        printText(out, QStringLiteral("orvala %1\n").arg(QString::fromLatin1(kVersionText)));
        return 0;
    }
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("generate"))
        return runGenerate(rest, in, out, err);
    if (command == QLatin1String("tables"))
        return runTablesCommand(rest, in, out, err);
    if (command == QLatin1String("schema"))
        return runSchemaCommand(rest, in, out, err);
    if (command == QLatin1String("catalog"))
        return runCatalogCommand(rest, in, out, err);
    if (command == QLatin1String("filetimes"))
        return runFileTimesCommand(rest, out, err);
    if (command == QLatin1String("transform"))
        return runTransform(rest, out, err);
    if (command == QLatin1String("export"))
        return runExportCommand(rest, in, out, err);
    printText(err, QStringLiteral("orvala: unknown command or option '%1'\n%2").arg(command, helpText()));
    return 2;
}

} // namespace orvala::cli
