#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace orvala::gen {

// How a generator run reports what it does; every member may be left empty.
// Every generator takes this one type, so the window and the command line
// drive each run the same way.
struct RunProgress {
    std::function<void(int maximum)> start;           // progress bar shown, value 0, maximum
    std::function<void(int value)> value;             // progress bar value
    std::function<void(const QString &table)> table;  // a table is about to be written
    std::function<void(const QString &what)> skipped; // a step that failed and was skipped
    std::function<void()> finish;                     // progress bar hidden
};

// What a generator run did.
struct RunResult {
    bool noTables = false;    // "Choose at least one table!": only the folders were prepared
    QStringList filesWritten; // every file the run wrote, in order
    QStringList skipped;      // steps that failed and were skipped, with the reason
};

// The closing message of a run: "End of Generation", followed by the steps
// that failed and were passed over, so that a run that failed never reads as done.
inline QString endOfGenerationText(const QStringList &skipped)
{
    const QString end = QStringLiteral("End of Generation");
    return skipped.isEmpty() ? end : end + QStringLiteral("\n\nNot done:\n") + skipped.join(QLatin1Char('\n'));
}

} // namespace orvala::gen
