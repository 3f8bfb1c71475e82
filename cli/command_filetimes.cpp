/*
 * Implements the filetimes command. It lists each file's creation, access and modification times
 * in local time, or sets the times given as options. Every given time is parsed before any file is
 * read. Each file is then handled on its own: a failure is reported, marks the run incomplete and
 * moves on to the next file.
 */
#include "cli/command_options.h"
#include "cli/commands.h"

#include "tools/filedates/file_times.h"
#include "tools/filedates/local_time.h"
#include "tools/filedates/typed_time.h"

#include <QCommandLineParser>

namespace orvala::cli {

namespace {

// A missing time gives empty text, so its column keeps its place in the tab-separated listing.
QString shown(std::optional<std::time_t> t)
{
    return t ? filedates::shownForm(filedates::toLocalFields(*t)) : QString();
}

} // namespace

// Prints the three times of each file, or sets the given ones on every file. Unlike
// the window, a file that cannot be changed does not stop the others.
int runFileTimesCommand(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    QCommandLineParser parser;
    // Shown in the help as the value name of each time option.
    const QString timeName = QStringLiteral("\"dd/mm/yyyy  hh:mm:ss\"");
    parser.addOption({QStringLiteral("created"), QStringLiteral("Creation time (local)."), timeName});
    parser.addOption({QStringLiteral("accessed"), QStringLiteral("Last-access time (local)."), timeName});
    parser.addOption({QStringLiteral("modified"), QStringLiteral("Last-modification time (local)."), timeName});
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Files to show or change."));
    const QString usage = QStringLiteral("[--created T] [--accessed T] [--modified T] FILE...");
    // QCommandLineParser takes the first element as the program name, so the command's name goes
    // there and its error texts read naturally.
    if (!parser.parse(QStringList{QStringLiteral("orvala filetimes")} + arguments)) {
        printText(err, QStringLiteral("orvala filetimes: %1\nUsage: orvala filetimes %2\n").arg(parser.errorText(), usage));
        return kExitUsage;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        printText(err, QStringLiteral("orvala filetimes: no file given\nUsage: orvala filetimes %1\n").arg(usage));
        return kExitUsage;
    }

    // Every given time is read before any file is touched.
    std::optional<std::time_t> wanted[3];
    const char *names[3] = {"created", "accessed", "modified"};
    bool setting = false;
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        if (!parser.isSet(name))
            continue;
        setting = true;
        const filedates::TypedTime t = filedates::readTypedTime(QStringLiteral("--") + name, parser.value(name));
        // An unreadable value leaves universal empty and sets a message, and one bad time ends the
        // run before any file is touched.
        if (!t.universal) {
            printText(err, QStringLiteral("orvala filetimes: %1\n").arg(t.message));
            return kExitUsage;
        }
        wanted[i] = t.universal;
    }

    int status = kExitDone;
    bool creationRefused = false;
    for (const QString &file : files) {
        QString reason;
        const std::optional<filedates::FileTimes> times = filedates::readFileTimes(file, &reason);
        if (!times) {
            printText(err, QStringLiteral("orvala filetimes: %1: %2\n").arg(filedates::fileErrorMessage(file), reason));
            status = kExitIncomplete;
            continue;
        }
        // Listing mode prints the name and the three times, tab-separated.
        if (!setting) {
            printText(out, QStringLiteral("%1\t%2\t%3\t%4\n")
                               .arg(file, shown(times->created), shown(times->accessed), shown(times->modified)));
            continue;
        }
        // Only the access and modification times are written here; the creation time never is.
        if (wanted[1] || wanted[2]) {
            if (filedates::setFileTimes(file, wanted[1], wanted[2], &reason) != filedates::SetStatus::Done) {
                printText(err,
                          QStringLiteral("orvala filetimes: %1: %2\n").arg(filedates::fileErrorMessage(file), reason));
                status = kExitIncomplete;
                continue;
            }
        }
        // A wanted creation time is only compared with the file's current one. A mismatch marks
        // the run incomplete, and the explanation is printed once per run however many files
        // differ; its wording depends on which other times were set.
        if (wanted[0] && times->created != wanted[0]) {
            if (!creationRefused)
                printText(err, QStringLiteral("orvala filetimes: %1\n")
                                   .arg(filedates::creationTimeMessage(wanted[1].has_value(), wanted[2].has_value())));
            creationRefused = true;
            status = kExitIncomplete;
        }
    }
    return status;
}

} // namespace orvala::cli
