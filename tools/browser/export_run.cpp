/*
 * Wraps the workbook export in three helpers: picking a file name that no earlier export holds,
 * running the export on a connection opened just for it, and summing up the outcome in one line.
 */
#include "tools/browser/export_run.h"

#include "data/streaming_connection.h"

#include <QDir>
#include <QFileInfo>

namespace orvala::tools::browser {

QString freeExportPath(const QString &folder, const QString &table)
{
    const QDir dir(folder);
    QString path = dir.filePath(table + QStringLiteral(".xlsx"));
    // Numbering starts at 2, because the unnumbered name counts as the first.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1 (%2).xlsx").arg(table).arg(n));
    return path;
}

ExportOutcome exportOnOwnConnection(const QString &odbcConnection, int loginTimeoutSeconds, const BrowserQuery &query,
                                    const QString &path, const ExportProgress &progress,
                                    std::shared_ptr<data::CancelToken> token)
{
    // The connection lives in this frame and closes once exportToXlsx has returned.
    data::OdbcConnection odbc;
    data::DataError error;
    if (!data::connectForStreaming(odbc, odbcConnection, loginTimeoutSeconds, &error)) {
        ExportOutcome outcome;
        outcome.status = ExportOutcome::Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }
    return exportToXlsx(odbc, query, path, progress, std::move(token));
}

QString exportSummary(const ExportOutcome &outcome, const QString &path)
{
    using Status = ExportOutcome::Status;
    switch (outcome.status) {
    case Status::Done: {
        // Native separators show the path the way the platform writes it.
        QString text = QStringLiteral("%1 rows exported to %2").arg(outcome.rows).arg(QDir::toNativeSeparators(path));
        if (outcome.sheetFull)
            text += QStringLiteral(" (a sheet holds no more rows: the rest were left out)");
        if (outcome.skippedCells)
            text += QStringLiteral(" (%1 cells too long for a sheet were left empty)").arg(outcome.skippedCells);
        return text;
    }
    case Status::Cancelled:
        return QStringLiteral("Export cancelled");
    case Status::SheetRefused:
    case Status::ReadFailed:
    case Status::WriteFailed:
        break;
    }
    // Each failure status passes on the driver's or the writer's message unchanged.
    return outcome.detail;
}

} // namespace orvala::tools::browser
