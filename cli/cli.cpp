#include "cli/cli.h"

#include "app/safe_file_writer.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/generate_command.h"
#include "cli/transform_command.h"

#include "version.h"

#include <QString>

#include <cerrno>
#include <cstdio>

namespace orvala::cli {

namespace {

const char kUsageTemplate[] =
    "Usage: orvala [COMMAND] [OPTIONS]\n"
    "\n"
    "Without arguments, opens the Orvala Generator main window.\n"
    "\n"
    "Commands:\n"
    "  tables CONNECTION [--views]\n"
    "      list the tables (or views), one name a line\n"
    "  schema CONNECTION --rowset NAME|CODE [--criteria a,b,...]\n"
    "      print a schema rowset as tab-separated rows with a header line\n"
    "  catalog CONNECTION [--tables A,B,... | --all] --json\n"
    "      write the catalogue of the tables as a JSON snapshot\n"
    "  filetimes [--created T] [--accessed T] [--modified T] FILE...\n"
    "      print each file's creation, access and modification times, or set the\n"
    "      given ones (T as \"dd/mm/yyyy  hh:mm:ss\", local time); the creation\n"
    "      time cannot be set on Linux\n"
    "  export CONNECTION --table T [--sort COL [--desc]]\n"
    "         [--column C (--begins|--ends|--contains|--equals) VALUE | --column C [--from X] [--to Y]]\n"
    "         (--xlsx OUT.xlsx | --csv) [--count]\n"
    "      export the rows of a table as the database browser shows them: a spreadsheet,\n"
    "      or CSV on standard output; --count prints the number of rows only\n"
    "%1"
    "%2"
    "\n"
    "CONNECTION is one of:\n"
    "  --connection STR          the connection string itself\n"
    "  --connection -            read it from the first line of standard input\n"
    "  --connection-env NAME     read it from the environment variable NAME\n"
    "\n"
    "Options:\n"
    "  --help, -h      show this help and exit\n"
    "  --version, -v   show the version and exit\n"
    "\n"
    "Exit status: 0 all done; 1 nothing or not everything done (reason on standard\n"
    "error); 2 usage error; 3 database or connection error.\n";

QString usage()
{
    return QString::fromLatin1(kUsageTemplate)
        .arg(QString::fromLatin1(kGenerateUsage), QString::fromLatin1(kTransformUsage));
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

namespace {

int dispatch(const QStringList &arguments, std::FILE *out, std::FILE *err, std::FILE *in)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printText(out, usage());
        return kExitDone;
    }
    if (command == QLatin1String("--version") || command == QLatin1String("-v")) {
        printText(out, QStringLiteral("orvala %1\n").arg(QString::fromLatin1(kVersionText)));
        return kExitDone;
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
    printText(err, QStringLiteral("orvala: unknown command or option '%1'\n%2").arg(command, usage()));
    return kExitUsage;
}

} // namespace

namespace {

// Standard output as a command sees it: every write goes on to the real stream,
// and the first failure is kept with its reason.
struct OutputChannel {
    std::FILE *to;
    int error = 0;
};

ssize_t passOn(void *cookie, const char *data, size_t size)
{
    auto *channel = static_cast<OutputChannel *>(cookie);
    if (channel->error == 0) {
        errno = 0;
        if (std::fwrite(data, 1, size, channel->to) < size)
            channel->error = errno ? errno : EIO;
    }
    if (channel->error == 0)
        return static_cast<ssize_t>(size);
    errno = channel->error; // the command may notice and stop; the reason is said once, at the end
    return -1;
}

} // namespace

int run(const QStringList &arguments, std::FILE *out, std::FILE *err, std::FILE *in)
{
    OutputChannel channel{out};
    std::FILE *watched = ::fopencookie(&channel, "w", {nullptr, passOn, nullptr, nullptr});
    int status = dispatch(arguments, watched ? watched : out, err, in);
    if (watched)
        std::fclose(watched);
    errno = 0;
    if (std::fflush(out) != 0 && channel.error == 0)
        channel.error = errno ? errno : EIO;
    // Output that did not all arrive (a full disk, a closed pipe) is no result:
    // a partial listing or snapshot must not pass for a whole one.
    if (channel.error != 0 && status == kExitDone) {
        printText(err, QStringLiteral("orvala: cannot write to standard output: %1\n").arg(systemErrorText(channel.error)));
        status = kExitIncomplete;
    }
    return status;
}

} // namespace orvala::cli
