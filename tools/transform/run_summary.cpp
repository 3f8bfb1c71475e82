/*
 * Composes the end-of-run message from a RunResult: a headline first, then each skipped file with
 * its reason, then the error for the results file.
 */
#include "tools/transform/run_summary.h"

namespace orvala::transform {

QString runSummary(const RunResult &result, const QString &resultsName)
{
    // The run is complete only with no skipped file and no results error. noRules takes precedence
    // over both for the headline, though skipped files and a results error are still listed after
    // it.
    const bool complete = result.skipped.isEmpty() && result.resultsError.isEmpty();
    QString message = result.noRules ? QStringLiteral("There are no rules: nothing to do. No file was changed.")
                      : complete     ? QStringLiteral("Files successfully changed and analyzed !")
                                     : QStringLiteral("Not every file could be changed and analyzed.");
    if (!result.skipped.isEmpty()) {
        message += QStringLiteral("\n\nFiles left unchanged:");
        for (const SkippedFile &s : result.skipped)
            message += QStringLiteral("\n%1: %2").arg(s.file, s.reason);
    }
    if (!result.resultsError.isEmpty())
        message +=
            QStringLiteral("\n\nThe results file %1 could not be written: %2").arg(resultsName, result.resultsError);
    return message;
}

} // namespace orvala::transform
