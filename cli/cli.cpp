#include "cli/cli.h"

#include "app/safe_file_writer.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/generate_command.h"
#include "cli/help_text.h"
#include "cli/transform_command.h"

#include "version.h"

#include <QString>

#include <cerrno>
#include <cstdio>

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

namespace {

int dispatch(const QStringList &arguments, std::FILE *out, std::FILE *err, std::FILE *in)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printText(out, helpText());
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
    printText(err, QStringLiteral("orvala: unknown command or option '%1'\n%2").arg(command, helpText()));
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
