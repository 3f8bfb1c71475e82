#include "cli/cli.h"

#include "cli/commands.h"

#include "version.h"

#include <QString>

namespace orvala::cli {

namespace {

const char kUsage[] =
    "Usage: orvala [COMMAND] [OPTIONS]\n"
    "\n"
    "Without arguments, opens the Orvala Generator main window.\n"
    "\n"
    "Commands:\n"
    "  tables --connection STR [--views]\n"
    "                  list the tables (or views), one name a line\n"
    "  schema --connection STR --rowset NAME|CODE [--criteria a,b,...]\n"
    "                  print a schema rowset as tab-separated rows\n"
    "  catalog --connection STR [--tables A,B,... | --all] --json\n"
    "                  write the catalogue of the tables as a JSON snapshot\n"
    "\n"
    "Options:\n"
    "  --help, -h      show this help and exit\n"
    "  --version, -v   show the version and exit\n";

void print(std::FILE *f, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

} // namespace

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

int run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        print(out, QString::fromLatin1(kUsage));
        return 0;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        print(out, QStringLiteral("orvala %1\n").arg(QString::fromLatin1(kVersionText)));
        return 0;
    }
    const QStringList rest = arguments.mid(1);
    if (command == QLatin1String("tables"))
        return runTablesCommand(rest, out, err);
    if (command == QLatin1String("schema"))
        return runSchemaCommand(rest, out, err);
    if (command == QLatin1String("catalog"))
        return runCatalogCommand(rest, out, err);
    print(err, QStringLiteral("orvala: unknown command or option '%1'\n%2").arg(command, QString::fromLatin1(kUsage)));
    return 2;
}

} // namespace orvala::cli
