#pragma once

#include "tools/transform/rules.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orvala::transform {

struct RunOptions {
    QList<Rule> rules;
    QString folder;      // the source folder
    QStringList files;   // names in that folder, in list order
    QString resultsName; // relative to the folder unless absolute; blank for none
    bool ltrim = false;
    bool rtrim = false;
    bool dryRun = false; // change nothing, write no results file
    // A line longer than this is never held whole: it is read twice from its
    // file, in pieces, and streamed through the rules (not in a dry run).
    size_t longLine = size_t(4) << 20;
};

struct SkippedFile {
    QString file;
    QString reason;
};

struct RunResult {
    // The files of the run, each once: the results file, and a second name of a
    // file already listed (a link beside its target), are left out.
    QStringList files;
    int fileCount = 0;       // files read through (the skipped ones left out)
    int divisor = 1;         // fileCount, 1 when there is none
    int changedFiles = 0;    // files rewritten (or, in a dry run, that would be)
    bool noRules = false;    // nothing to do: no file was changed
    long long linesBefore = 0;
    long long linesAfter = 0;
    // counts[r][f]: lines of file f that met Count Lines rule r (zero-based);
    // other rules keep zeros.
    std::vector<std::vector<long long>> counts;
    // Files left exactly as they were, with the reason; their lines are not in
    // the figures nor in the results file.
    QList<SkippedFile> skipped;
    QString resultsError; // why the results file could not be written, if so

    double averageBefore() const { return double(linesBefore) / divisor; }
    double averageAfter() const { return double(linesAfter) / divisor; }
};

struct RunHooks {
    // Before each file: its zero-based place and the progress text.
    std::function<void(int index, const QString &text)> progress;
    // Dry run: a unified diff of a file that would change.
    std::function<void(const QString &file, const QByteArray &diff)> diff;
};

// Applies the rules to every file, line by line, in list order. A file that no
// rule changes keeps its bytes and times; a changed file is replaced whole, by
// rename. A read-only file, or one that is not a regular file, is left alone.
RunResult runTransformation(const RunOptions &options, const RunHooks &hooks = {});

// The progress figure i * 100 / n as "##.#" ("." for 0, "50." for 50, "33.3").
QString progressPercent(long long index, long long count);

// A quotient as the result boxes show it (up to 15 significant digits).
QString figureText(double value);

// The source folder with a separator at its end.
QString folderWithSeparator(const QString &folder);

} // namespace orvala::transform
