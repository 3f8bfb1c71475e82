#include "cli/cli.h"

#include "cli/generate_command.h"

#include "version.h"

#include <QString>

namespace orvala::cli {

namespace {

const char kUsageTemplate[] =
    "Usage: orvala [COMMAND] [OPTIONS]\n"
    "\n"
    "Without arguments, opens the Orvala Generator main window.\n"
    "\n"
    "Commands:\n"
    "%1"
    "\n"
    "Options:\n"
    "  --help, -h      show this help and exit\n"
    "  --version, -v   show the version and exit\n";

void print(std::FILE *f, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f);
}

QString usage()
{
    return QString::fromLatin1(kUsageTemplate).arg(QString::fromLatin1(kGenerateUsage));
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
        print(out, usage());
        return 0;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        print(out, QStringLiteral("orvala %1\n").arg(QString::fromLatin1(kVersionText)));
        return 0;
    }
    if (command == QLatin1String("generate"))
        return runGenerate(arguments.mid(1), out, err);
    print(err, QStringLiteral("orvala: unknown command or option '%1'\n%2").arg(command, usage()));
    return 2;
}

} // namespace orvala::cli
