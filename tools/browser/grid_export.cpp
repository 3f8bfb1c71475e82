#include "tools/browser/grid_export.h"

#include <QDateTime>
#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvala::tools::browser {

namespace {

constexpr qint64 kProgressEvery = 4096;
constexpr int kMaxCellText = 32767;

using Status = ExportOutcome::Status;

// Closes the workbook however the export ends; an unfinished file is removed.
struct Workbook {
    lxw_workbook *book = nullptr;
    QString path;
    bool keep = false;
    ~Workbook()
    {
        if (book)
            workbook_close(book);
        if (!keep)
            QFile::remove(path);
    }
};

bool stopped(const ExportProgress &progress, qint64 rows, const std::shared_ptr<data::CancelToken> &token)
{
    if (token && token->cancelled())
        return true;
    return progress && rows % kProgressEvery == 0 && !progress(rows);
}

lxw_datetime toLxw(const QDateTime &dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0};
}

} // namespace

bool isValidSheetName(const QString &name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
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
    if (!isValidSheetName(query.table)) {
        outcome.status = Status::SheetRefused;
        outcome.detail = query.table.isEmpty() ? QStringLiteral("No query has been run")
                                               : QStringLiteral("\"%1\" cannot name a sheet").arg(query.table);
        return outcome;
    }
    data::QueryCursor cursor(connection, token);
    data::DataError error;
    if (!cursor.execute(query.sql(), query.parameters, &error)) {
        outcome.status = token && token->cancelled() ? Status::Cancelled : Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }

    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray file = QFile::encodeName(path);
    Workbook workbook{workbook_new_opt(file.constData(), &options), path};
    if (!workbook.book) {
        outcome.status = Status::WriteFailed;
        outcome.detail = QStringLiteral("Cannot create %1").arg(path);
        return outcome;
    }
    const QByteArray sheetName = query.table.toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(workbook.book, sheetName.constData());
    if (!sheet) {
        outcome.status = Status::SheetRefused;
        outcome.detail = QStringLiteral("\"%1\" cannot name a sheet").arg(query.table);
        return outcome;
    }
    lxw_format *dateTimeFormat = workbook_add_format(workbook.book);
    format_set_num_format(dateTimeFormat, "yyyy-mm-dd hh:mm:ss");
    lxw_format *dateFormat = workbook_add_format(workbook.book);
    format_set_num_format(dateFormat, "yyyy-mm-dd");
    lxw_format *timeFormat = workbook_add_format(workbook.book);
    format_set_num_format(timeFormat, "hh:mm:ss");

    const QList<data::ResultColumn> &columns = cursor.columns();
    for (int c = 0; c < columns.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), columns[c].name.toUtf8().constData(), nullptr);

    QVariantList row;
    QByteArray utf8;
    lxw_row_t r = 0;
    for (;;) {
        if (stopped(progress, outcome.rows, token)) {
            outcome.status = Status::Cancelled;
            return outcome;
        }
        if (!cursor.next(row, &error))
            break;
        if (r + 1 >= LXW_ROW_MAX) {
            outcome.sheetFull = true;
            break;
        }
        ++r;
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &v = row.at(c);
            const auto col = static_cast<lxw_col_t>(c);
            lxw_error rc = LXW_NO_ERROR;
            switch (v.typeId()) {
            case QMetaType::UnknownType:
                continue;
            case QMetaType::LongLong: {
                const qint64 n = v.toLongLong();
                // Beyond 2^53 a spreadsheet number would change the value: keep the digits.
                if (std::llabs(n) <= (qint64(1) << 53))
                    rc = worksheet_write_number(sheet, r, col, static_cast<double>(n), nullptr);
                else
                    rc = worksheet_write_string(sheet, r, col, QByteArray::number(n).constData(), nullptr);
                break;
            }
            case QMetaType::Double:
                rc = worksheet_write_number(sheet, r, col, v.toDouble(), nullptr);
                break;
            case QMetaType::QDateTime:
            case QMetaType::QDate: {
                const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
                // The spreadsheet's dates start in 1900.
                if (dt.date().year() >= 1900 && dt.date().year() <= 9999) {
                    lxw_datetime value = toLxw(dt);
                    rc = worksheet_write_datetime(sheet, r, col, &value,
                                                  v.typeId() == QMetaType::QDate ? dateFormat : dateTimeFormat);
                } else {
                    rc = worksheet_write_string(sheet, r, col, data::cellText(v).toUtf8().constData(), nullptr);
                }
                break;
            }
            case QMetaType::QTime: {
                const QTime t = v.toTime();
                rc = worksheet_write_number(sheet, r, col, t.msecsSinceStartOfDay() / 86400000.0, timeFormat);
                break;
            }
            default: {
                const QString text = data::cellText(v);
                if (columns[c].isNumber()) {
                    bool ok = false;
                    const double d = text.toDouble(&ok);
                    if (ok && std::isfinite(d)) {
                        rc = worksheet_write_number(sheet, r, col, d, nullptr);
                        break;
                    }
                }
                if (text.size() > kMaxCellText) {
                    ++outcome.skippedCells;
                    continue;
                }
                utf8 = text.toUtf8();
                rc = worksheet_write_string(sheet, r, col, utf8.constData(), nullptr);
                break;
            }
            }
            if (rc != LXW_NO_ERROR)
                ++outcome.skippedCells;
        }
        ++outcome.rows;
    }
    if (!error.message.isEmpty()) {
        outcome.status = token && token->cancelled() ? Status::Cancelled : Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }
    const lxw_error closed = workbook_close(workbook.book);
    workbook.book = nullptr;
    if (closed != LXW_NO_ERROR) {
        outcome.status = Status::WriteFailed;
        outcome.detail = QString::fromUtf8(lxw_strerror(closed));
        return outcome;
    }
    workbook.keep = true;
    if (progress)
        progress(outcome.rows);
    return outcome;
}

QString csvField(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

ExportOutcome exportToCsv(const data::OdbcConnection &connection, const BrowserQuery &query, std::FILE *out,
                          const ExportProgress &progress, std::shared_ptr<data::CancelToken> token)
{
    ExportOutcome outcome;
    data::QueryCursor cursor(connection, token);
    data::DataError error;
    if (!cursor.execute(query.sql(), query.parameters, &error)) {
        outcome.status = Status::ReadFailed;
        outcome.detail = error.text();
        return outcome;
    }
    QString line;
    auto flushLine = [&] {
        line += QLatin1String("\r\n");
        const QByteArray bytes = line.toUtf8();
        line.clear();
        return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out)
               == static_cast<size_t>(bytes.size());
    };
    for (int c = 0; c < cursor.columns().size(); ++c) {
        if (c)
            line += QLatin1Char(',');
        line += csvField(cursor.columns()[c].name);
    }
    bool written = flushLine();
    QVariantList row;
    while (written) {
        if (stopped(progress, outcome.rows, token)) {
            outcome.status = Status::Cancelled;
            return outcome;
        }
        if (!cursor.next(row, &error))
            break;
        for (int c = 0; c < row.size(); ++c) {
            if (c)
                line += QLatin1Char(',');
            line += csvField(data::cellText(row.at(c)));
        }
        written = flushLine();
        ++outcome.rows;
    }
    if (!error.message.isEmpty()) {
        outcome.status = Status::ReadFailed;
        outcome.detail = error.text();
    } else if (!written || std::fflush(out) != 0) {
        outcome.status = Status::WriteFailed;
        outcome.detail = QStringLiteral("Cannot write the output");
    }
    return outcome;
}

} // namespace orvala::tools::browser
