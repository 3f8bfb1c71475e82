/*
 * Streams a query's rows into a spreadsheet or a CSV file without holding the result in memory.
 * Both exporters run the query again on a QueryCursor and read it through a RowReader one row at a
 * time. Before each row they consult stopped(), which checks the CancelToken and the progress
 * callback. exportToXlsx decides per cell whether a value goes in as a number, a date or text,
 * with addTextCell as the fallback that counts cells too long for a sheet. exportToCsv formats
 * every cell with appendCellText into a buffer written out about every megabyte; both report how
 * they ended through an ExportOutcome.
 */
#include "tools/browser/grid_export.h"

#include "app/xlsx_writer.h"
#include "data/row_reader.h"
#include "tools/browser/cell_format.h"

#include <algorithm>
#include <cmath>

namespace orvala::tools::browser {

namespace {

// In rows: how often the progress callback runs and how often the writer's error state is checked.
constexpr qint64 kProgressEvery = 4096;

using Status = ExportOutcome::Status;

bool stopped(const ExportProgress &progress, qint64 rows, const std::shared_ptr<data::CancelToken> &token)
{
    if (token && token->cancelled())
        return true;
    // The token is checked on every call, the callback only at multiples of kProgressEvery,
    // including 0 before the first row; a false from it counts as a cancel.
    return progress && rows % kProgressEvery == 0 && !progress(rows);
}

// The failure of a row that could not be read, or of the statement.
QString readFailure(qint64 rowsRead, const data::DataError &error)
{
    // rowsRead + 1 gives the one-based number of the row after the last one read: a failure after
    // 10 rows names row 11.
    return QStringLiteral("Row %1 could not be read: %2").arg(rowsRead + 1).arg(error.text());
}

// A cell as text in the sheet; false when it is too long for one.
bool addTextCell(XlsxWriter &sheet, std::string &utf8, const data::RawCell &cell)
{
    switch (cell.kind) {
    case data::RawCell::Kind::Text:
        // UTF-16 text is measured in units, the same measure the sheet's limit uses.
        if (cell.size > XlsxWriter::kMaxCellText)
            return false;
        sheet.addText(cell.text, cell.size);
        return true;
    case data::RawCell::Kind::Utf8Text:
        // Each byte is at least one unit: only a long text needs counting.
        if (cell.size > XlsxWriter::kMaxCellText && utf16Length(cell.bytes, cell.size) > XlsxWriter::kMaxCellText)
            return false;
        sheet.addText(std::string_view(cell.bytes, static_cast<size_t>(cell.size)));
        return true;
    default:
        // One buffer is reused across cells; the UTF-16 length of the formatted value decides
        // whether it fits.
        utf8.clear();
        appendCellText(utf8, cell);
        if (utf16Length(utf8.data(), static_cast<qsizetype>(utf8.size())) > XlsxWriter::kMaxCellText)
            return false;
        sheet.addText(utf8);
        return true;
    }
}

} // namespace

bool isValidSheetName(const QString &name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    // size() counts UTF-16 units, so the 31 is in units.
    if (name.isEmpty() || name.size() > 31)
        return false;
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\'')))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}

ExportOutcome exportToXlsx(const data::OdbcConnection &connection, const BrowserQuery &query, const QString &path,
                           const ExportProgress &progress, std::shared_ptr<data::CancelToken> token)
{
    ExportOutcome outcome;
    // The name is checked before the query runs, so a refused name causes no database work.
    if (!isValidSheetName(query.table)) {
        outcome.status = Status::SheetRefused;
        outcome.detail = query.table.isEmpty() ? QStringLiteral("No query has been run")
                                               : QStringLiteral("\"%1\" cannot name a sheet").arg(query.table);
        return outcome;
    }
    data::QueryCursor cursor(connection, token);
    data::DataError error;
    if (!cursor.execute(query.sql(), query.parameters, &error)) {
        // When the token was cancelled, a failing statement is reported as a cancel rather than a
        // read failure.
        outcome.status = token && token->cancelled() ? Status::Cancelled : Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }

    // The file at `path` is replaced only by a whole workbook: until commit()
    // the rows go to a temporary beside it, dropped on any failure.
    XlsxWriter sheet(path, query.table);
    if (!sheet.open()) {
        outcome.status = Status::WriteFailed;
        outcome.detail = sheet.errorString();
        return outcome;
    }
    const QList<data::ResultColumn> &columns = cursor.columns();
    // Columns past the sheet's limit are left out of the header and of every row alike.
    const int width = std::min<int>(static_cast<int>(columns.size()), XlsxWriter::kMaxColumns);
    sheet.beginRow();
    for (int c = 0; c < width; ++c)
        sheet.addText(columns[c].name);
    sheet.endRow();

    data::RowReader rows(connection, cursor);
    std::string utf8;
    for (;;) {
        // A cancel returns before commit(), so the file at path is not replaced.
        if (stopped(progress, outcome.rows, token)) {
            outcome.status = Status::Cancelled;
            return outcome;
        }
        // The writer's error state is polled only every kProgressEvery rows; leaving here skips
        // the read and goes to the write check after the loop.
        if (outcome.rows % kProgressEvery == 0 && sheet.failed())
            break;
        if (!rows.next(&error))
            break;
        // The limit is checked only after a row was read, so sheetFull means at least one row
        // really was left out.
        if (sheet.rows() >= XlsxWriter::kMaxRows) {
            outcome.sheetFull = true;
            break;
        }
        sheet.beginRow();
        for (int c = 0; c < width; ++c) {
            const data::RawCell &cell = rows.cell(c);
            switch (cell.kind) {
            case data::RawCell::Kind::Null:
                sheet.addEmpty();
                continue;
            case data::RawCell::Kind::Integer:
                // Beyond 2^53 a spreadsheet number would change the value: keep the digits.
                if (cell.integer >= -(qint64(1) << 53) && cell.integer <= (qint64(1) << 53)) {
                    sheet.addInteger(cell.integer);
                    continue;
                }
                break;
            case data::RawCell::Kind::Real:
                // NaN and infinities fall to text as "nan", "inf" or "-inf".
                if (std::isfinite(cell.real)) {
                    sheet.addNumber(cell.real);
                    continue;
                }
                break;
            case data::RawCell::Kind::Date:
            case data::RawCell::Kind::Time:
            case data::RawCell::Kind::Timestamp:
                // The spreadsheet's dates start in 1900; others stay text.
                if (const auto serial = serialNumber(cell)) {
                    // The style makes the sheet show the serial as a date, a time, or both.
                    sheet.addNumber(*serial, cell.kind == data::RawCell::Kind::Date   ? XlsxWriter::Style::Date
                                             : cell.kind == data::RawCell::Kind::Time ? XlsxWriter::Style::Time
                                                                                      : XlsxWriter::Style::DateTime);
                    continue;
                }
                break;
            case data::RawCell::Kind::Text:
            case data::RawCell::Kind::Utf8Text:
                // A decimal stays a number where a double holds it exactly, else its digits stay text.
                if (columns[c].isNumber()) {
                    const auto number = cell.kind == data::RawCell::Kind::Text ? exactNumber(cell.text, cell.size)
                                                                               : exactNumber(cell.bytes, cell.size);
                    if (number) {
                        sheet.addNumber(*number);
                        continue;
                    }
                }
                break;
            // Binary always ends as hex text.
            case data::RawCell::Kind::Binary:
                break;
            }
            // Every value that broke out of the switch is written as text here; one too long still
            // takes an empty cell, so the later columns keep their places.
            if (!addTextCell(sheet, utf8, cell)) {
                ++outcome.skippedCells;
                sheet.addEmpty();
            }
        }
        sheet.endRow();
        ++outcome.rows;
    }
    // Only a failed next() fills error; leaving for a full sheet or a writer failure keeps it
    // empty.
    if (!error.message.isEmpty()) {
        outcome.status = token && token->cancelled() ? Status::Cancelled : Status::ReadFailed;
        outcome.detail = readFailure(outcome.rows, error);
        return outcome;
    }
    // A write error not yet polled is caught here, and commit() is the step that puts the finished
    // workbook at path.
    if (sheet.failed() || !sheet.commit()) {
        outcome.status = Status::WriteFailed;
        outcome.detail = sheet.errorString();
        return outcome;
    }
    // A last call reports the final count; its answer is ignored.
    if (progress)
        progress(outcome.rows);
    return outcome;
}

QString csvField(const QString &text)
{
    // toStdString gives UTF-8, the form quoteCsvField works on.
    std::string field = text.toStdString();
    quoteCsvField(field, 0);
    return QString::fromStdString(field);
}

void quoteCsvField(std::string &out, size_t from)
{
    const auto special = [](char c) { return c == ',' || c == '"' || c == '\n' || c == '\r'; };
    // A field with no comma, quote, CR or LF is left as it is.
    if (std::none_of(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(), special))
        return;
    // The field is copied out, then written back inside quotes with each quote doubled: a"b,c
    // becomes "a""b,c".
    std::string field = out.substr(from);
    out.resize(from);
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

ExportOutcome exportToCsv(const data::OdbcConnection &connection, const BrowserQuery &query, std::FILE *out,
                          const ExportProgress &progress, std::shared_ptr<data::CancelToken> token)
{
    // Text goes to the file in chunks of about 1 MiB; the extra 64 KiB reserved leaves room for
    // the row that crosses the mark.
    constexpr size_t kFlushAt = 1 << 20;
    ExportOutcome outcome;
    data::QueryCursor cursor(connection, token);
    data::DataError error;
    if (!cursor.execute(query.sql(), query.parameters, &error)) {
        outcome.status = Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }
    std::string text;
    text.reserve(kFlushAt + 64 * 1024);
    bool written = true;
    auto flush = [&] {
        // After one short write, written stays false and fwrite is not called again, though the
        // buffer is still cleared.
        written = written && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        text.clear();
    };
    const QList<data::ResultColumn> &columns = cursor.columns();
    // Unlike the workbook, the CSV keeps every column.
    for (int c = 0; c < columns.size(); ++c) {
        if (c)
            text += ',';
        const size_t from = text.size();
        const QString &name = columns[c].name;
        // Column names come as UTF-16 and go through the same encoder as text cells.
        appendUtf8(text, reinterpret_cast<const char16_t *>(name.utf16()), name.size());
        quoteCsvField(text, from);
    }
    text += "\r\n";
    data::RowReader rows(connection, cursor);
    // A failed write stops the reading of further rows.
    while (written) {
        if (stopped(progress, outcome.rows, token)) {
            outcome.status = Status::Cancelled;
            return outcome;
        }
        if (!rows.next(&error))
            break;
        for (int c = 0; c < rows.columnCount(); ++c) {
            if (c)
                text += ',';
            const size_t from = text.size();
            // Each cell goes in as its grid text: NULL as an empty field, numbers in C-locale
            // form, binary as hex.
            appendCellText(text, rows.cell(c));
            quoteCsvField(text, from);
        }
        text += "\r\n";
        ++outcome.rows;
        if (text.size() >= kFlushAt)
            flush();
    }
    if (!error.message.isEmpty()) {
        // Unlike exportToXlsx, a cancel that ends a read is reported here as ReadFailed.
        outcome.status = Status::ReadFailed;
        outcome.detail = readFailure(outcome.rows, error);
        return outcome;
    }
    flush();
    // fflush pushes out the stdio buffer; the stream itself stays open for the caller.
    if (!written || std::fflush(out) != 0) {
        outcome.status = Status::WriteFailed;
        outcome.detail = QStringLiteral("Cannot write the output");
    }
    return outcome;
}

} // namespace orvala::tools::browser
