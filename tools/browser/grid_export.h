#pragma once

#include "data/query_cursor.h"
#include "tools/browser/browser_query.h"

#include <QString>

#include <cstdio>
#include <string>
#include <functional>
#include <memory>

namespace orvala::tools::browser {

// How an export ended.
struct ExportOutcome {
    enum class Status {
        Done,
        SheetRefused,  // the sheet name breaks the spreadsheet's rules (or there is no table)
        ReadFailed,    // the query could not be run again or a row could not be read
        WriteFailed,   // the output file could not be written
        Cancelled,
    };
    Status status = Status::Done;
    qint64 rows = 0;          // records written
    qint64 skippedCells = 0;  // cells the sheet cannot hold (text over 32 767 characters)
    bool sheetFull = false;   // the result had more rows than a sheet holds; the rest were not written
    QString detail;           // the driver's or writer's message
};

// Called every few thousand rows with the number written so far; false stops the export.
using ExportProgress = std::function<bool(qint64 rows)>;

// Whether the spreadsheet accepts this as a sheet name: 1 to 31 characters,
// none of []:*?/\ and no apostrophe at either end.
bool isValidSheetName(const QString &name);

// Runs the query again on `connection` and streams every row into a new .xlsx
// file at `path` (constant memory): the field names in row 1, one row per
// record, the sheet named after the table; numbers as numbers (a decimal or an
// integer that a double cannot hold exactly as its digits in text), dates and
// times as dates, NULL as an empty cell, everything else as text. An existing
// file at `path` is replaced only when the whole export succeeded.
ExportOutcome exportToXlsx(const data::OdbcConnection &connection, const BrowserQuery &query, const QString &path,
                           const ExportProgress &progress = {}, std::shared_ptr<data::CancelToken> token = {});

// The same rows as RFC 4180 CSV in UTF-8 with a header line and CR LF line ends.
ExportOutcome exportToCsv(const data::OdbcConnection &connection, const BrowserQuery &query, std::FILE *out,
                          const ExportProgress &progress = {}, std::shared_ptr<data::CancelToken> token = {});

// One CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString &text);
// The same for the field that runs from `from` to the end of `out`, in place.
void quoteCsvField(std::string &out, size_t from);

} // namespace orvala::tools::browser
