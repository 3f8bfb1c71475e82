/*
 * Tests two export helpers of the browser. freeExportPath picks an .xlsx path in a folder that no
 * existing file takes. exportSummary turns an ExportOutcome into the text shown after an export.
 */
#include "tools/browser/export_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvala::tools::browser;

TEST(BrowserExportRun, AnExportNeverGoesOverAnEarlierOne)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    // In an empty folder, the path is the bare name plus .xlsx.
    EXPECT_EQ(freeExportPath(dir.path(), "ORDERS"), folder.filePath("ORDERS.xlsx"));
    for (const char *taken : {"ORDERS.xlsx", "ORDERS (2).xlsx"}) {
        QFile f(folder.filePath(taken));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // With ORDERS.xlsx and ORDERS (2).xlsx taken, the next number, 3, is added in parentheses.
    EXPECT_EQ(freeExportPath(dir.path(), "ORDERS"), folder.filePath("ORDERS (3).xlsx"));
    // Only the exact name counts as taken; ORDERS files do not block ORDER.xlsx.
    EXPECT_EQ(freeExportPath(dir.path(), "ORDER"), folder.filePath("ORDER.xlsx")) << "a name that only begins alike";
}

TEST(BrowserExportRun, SummarySaysWhatWasWrittenAndWhatWasLeftOut)
{
    using Status = ExportOutcome::Status;
    // Builds an outcome field by field, so each case below fits on one line.
    const auto outcome = [](Status status, qint64 rows, bool full, qint64 skipped, const char *detail) {
        ExportOutcome o;
        o.status = status;
        o.rows = rows;
        o.sheetFull = full;
        o.skippedCells = skipped;
        o.detail = detail;
        return o;
    };
    const struct {
        ExportOutcome outcome;
        QString text;
    } cases[] = {
        {outcome(Status::Done, 3, false, 0, ""), "3 rows exported to /out/T.xlsx"},
        {outcome(Status::Done, 1048575, true, 2, ""),
         "1048575 rows exported to /out/T.xlsx (a sheet holds no more rows: the rest were left out)"
         " (2 cells too long for a sheet were left empty)"},
        {outcome(Status::Cancelled, 10, false, 0, ""), "Export cancelled"},
        {outcome(Status::ReadFailed, 0, false, 0, "no such table"), "no such table"},
        {outcome(Status::WriteFailed, 0, false, 0, "disk full"), "disk full"},
        {outcome(Status::SheetRefused, 0, false, 0, "bad name"), "bad name"},
    };
    // Done gives the row count and path, plus one note for a full sheet and one for the number of
    // cells left empty. Cancelled ignores the row count. Each failure status shows its detail text
    // unchanged.
    for (const auto &c : cases)
        EXPECT_EQ(exportSummary(c.outcome, "/out/T.xlsx"), c.text);
}
